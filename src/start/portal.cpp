/*
 * Takes a clinic user from login to menu, handing the admitted ClinicUser to the windows that need
 * it, and also opens ListaLink on its own without a login. Both ways in connect their databases
 * before they build a window.
 */
#include "start/portal.h"

#include "referrals/forms/control02.h"
#include "referrals/forms/listalink.h"
#include "referrals/forms/nuevo10.h"
#include "referrals/forms/priorizacion.h"
#include "referrals/forms/rapido01.h"
#include "start/login.h"
#include "start/menu.h"

namespace fichero {
namespace {

const QString title = "Portal de derivaciones";

std::optional<ClinicUser> logIn(const Services& services) {
    Database& portal = services.databases[Db::portal];
    portal.connect();
    std::optional<ClinicUser> user;
    // The answer of run() is not needed: the check overwrites user on each completed try, so a
    // refusal leaves it empty and an acceptance ends the login.
    Login(services, title, [&](const QString& rut, qint64 key) {
        user = admitClinicUser(portal, rut, key);
        return user.has_value();
    }).run();
    return user;
}

} // namespace

void runPortal(const Services& services, Browser& browser) {
    const auto user = logIn(services);
    if (!user) return;
    // The choices take the menu's address while it is still being built, which works because they
    // run only inside exec().
    Menu menu(services, title, user->name + " · " + user->clinic,
              {
                  {"Ingreso de pacientes", [&] { Control02(services, *user, &menu).exec(); }},
                  {"Lista de exámenes ingresados", [&] { Nuevo10(services, *user, &menu).exec(); }},
                  {"Cartola por paciente", [&] { Rapido01(services, browser, *user, &menu).exec(); }},
                  {"Priorización de atención", [&] { Priorizacion(services, &menu).exec(); }},
              });
    menu.exec();
}

void runListaLink(const Services& services, Browser& browser, const QString& rowid) {
    bool isNumber = false;
    const qint64 zzrowid = rowid.toLongLong(&isNumber);
    // Checked before connecting, so an empty ROWID or one such as 12a is refused without touching
    // a database.
    if (!isNumber) throw UsageError("ROWID debe ser un número entero.", "Uso: fichero listalink ROWID");
    for (const Db db : {Db::centro, Db::fusion})
        services.databases[db].connect();
    ListaLink(services, browser, zzrowid).exec();
}

} // namespace fichero
