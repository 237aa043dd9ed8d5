// What every school form shares: the school's name and its connection step.
#pragma once

#include "platform/services.h"

namespace fichero {

inline const QString schoolName = "LICEO ZANDRELO";
inline const QString schoolTown = "QELT";
inline const QString schoolLogo = "logomaschico.jpg";

// The title of most of the school forms' messages.
inline const QString notice = "AVISO";
inline const QString unknownRutMessage = "RUT INGRESADO INCORRECTO.................";

// The school database, connected. Throws the ConnectionError that is shown as "no se conecta".
inline Database& ConectaColegio(const Services& services) {
    Database& school = services.databases[Db::colegio];
    school.connect();
    return school;
}

} // namespace fichero
