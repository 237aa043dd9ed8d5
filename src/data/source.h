// The databases of an installation, and the settings that say where each one is.
#pragma once

#include "data/installation.h"

#include <array>

namespace fichero {

enum class Db {
    colegio,     // the school
    portal,      // the web referral database
    centro,      // the imaging centre's exams
    fusion,      // the imaging centre's patients
    laboratorio, // the laboratory's exams
    instituto,   // the medical institute
    resultados,  // the laboratory's results on the web
    local,       // this station's own tables; always embedded
};

inline constexpr std::array everyDb{Db::colegio,     Db::portal,    Db::centro,     Db::fusion,
                                    Db::laboratorio, Db::instituto, Db::resultados, Db::local};

// Its section in `fichero.ini`, and the name of its embedded file.
QString nameOf(Db db);

// How long a window waits, at most, for an embedded database that another program is writing.
inline const Setting windowPatience{
    "ventanas", "espera", "30",
    "Segundos, hasta 30, que una ventana espera a una base de datos en la que otro programa está grabando. "
    "Después no graba nada, lo dice y deja lo escrito para otro intento."};

// The one above, and the settings of each database.
std::vector<Setting> databaseSettings();

// Where a database is: an embedded file, or else a server.
struct Source {
    QString file;
    QString corcon;   // the ODBC connection string; holds the password
    QString password; // to be kept out of whatever a driver says
    QString advice;   // what to check when it cannot be reached
};

Source sourceOf(Db db, const Installation& installation);

} // namespace fichero
