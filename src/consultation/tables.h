// The school database's tables of staff logins and of course sections. Both are filled outside the program.
#pragma once

#include "data/database.h"

namespace fichero {

struct StaffAccess {
    QString rut;
    qint64 clave = 0;
};
const Table<StaffAccess>& accesos();

// Whether `accesos` holds this RUT with this key.
bool admitsStaff(Database& school, const QString& rut, qint64 key);

struct CourseSection {
    QString nomcurso;
    QString letra;
    qint64 correl = 0; // display order
};
const Table<CourseSection>& listacursos();

} // namespace fichero
