// Who works the portal, and for which clinic.
#pragma once

#include "data/database.h"

namespace fichero {

struct ClinicUser {
    QString rut;
    QString name;
    qint64 clinicCode = 0;
    QString clinic; // as `cesfam` of a referral holds it
};

// Nobody for a wrong RUT or key. Throws a Failure for a user who belongs to none of the clinics.
std::optional<ClinicUser> admitClinicUser(Database& portal, const QString& rut, qint64 key);

// Blank for a RUT that is no user's.
QString clinicUserName(Database& portal, const QString& rut);

} // namespace fichero
