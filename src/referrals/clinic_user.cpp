#include "referrals/clinic_user.h"

#include "core/text.h"
#include "referrals/codes.h"
#include "referrals/web_tables.h"

namespace fichero {
namespace {

std::optional<PortalUser> findUser(Database& portal, const QString& rut) {
    return portal.first(web::exaacceso(), Sql("WHERE") + rutIs("rut", rut));
}

// A short name that fits several clinics, such as "CONSULTORIO", names none.
QString clinicNamedBy(const QString& cargo) {
    const QString words = ' ' + capitals(cargo).simplified() + ' ';
    QStringList named = clinicTexts();
    named.removeIf([&](const QString& text) { return !QString(' ' + text + ' ').contains(words); });
    return named.size() == 1 ? named.first() : QString();
}

} // namespace

std::optional<ClinicUser> admitClinicUser(Database& portal, const QString& rut, qint64 key) {
    if (portal.count(exaiden(), Sql("WHERE") + rutIs("rut", rut) + Sql("AND clave = ?", key)) == 0) return {};
    const auto user = findUser(portal, rut);
    if (!user) return {};

    const QString clinic = clinicNamedBy(user->cargo);
    if (clinic.isEmpty())
        throw Failure("El usuario no pertenece a ninguno de los consultorios.",
                      "Pida al centro de imágenes que revise su consultorio: «" + user->cargo + "».");
    return ClinicUser{rut, user->nomfun.trimmed(), clinicCodeOf(clinic), clinic};
}

QString clinicUserName(Database& portal, const QString& rut) {
    return findUser(portal, rut).value_or(PortalUser{}).nomfun.trimmed();
}

} // namespace fichero
