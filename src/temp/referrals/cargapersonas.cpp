#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    Database& portal = run.connect(Db::portal);
    std::vector<PortalUser> users;
    run.connect(Db::local).forEach(resacceso(), {}, [&](const PortalUser& user) {
        if (!user.cargo.startsWith(run.option("consultorio"))) return;
        users.push_back({user.tipo.trimmed(), user.rut.trimmed(), user.nomfun.trimmed(), user.cargo.trimmed(),
                         user.primera.trimmed()});
    });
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
