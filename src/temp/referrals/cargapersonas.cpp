/*
 * Copies the users of one clinic from a local list to the portal, picking them by how their
 * position begins. All are collected and checked before the first insert.
 */
#include "temp/local_tables.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    // Every position begins with nothing: an empty clinic would give the users of all of them.
    const QString clinic = run.option("consultorio");
    if (clinic.trimmed().isEmpty())
        throw UsageError("Falta el valor de --consultorio.", "Vea «fichero lote cargapersonas --help».");
    Database& portal = run.connect(Db::portal);
    std::vector<PortalUser> users;
    run.connect(Db::local).forEach(resacceso(), {}, [&](const PortalUser& user) {
        // Compared before trimming, and case counts: with "PRADUL", a position "PRADUL 2" passes,
        // but " PRADUL" with a leading space does not.
        if (!user.cargo.startsWith(clinic)) return;
        users.push_back({user.tipo.trimmed(), user.rut.trimmed(), user.nomfun.trimmed(), user.cargo.trimmed(),
                         user.primera.trimmed()});
    });
    // Checks the trimmed values, which are the ones to be stored.
    refuseTooLong(web::exaacceso(), users, originsIn(web::exaacceso(), resacceso()));
    portal.insertAll(web::exaacceso(), users);
}

} // namespace

BatchProgram cargapersonas() {
    return {"cargapersonas",
            insertsAgain("Agrega a exaacceso los usuarios de un consultorio de la lista local resacceso"),
            runProgram,
            {{"consultorio", "Cómo empieza el cargo de los usuarios", "PRADUL"}}};
}

} // namespace fichero
