/*
 * Does the work of the four steps in one run, without runStep, and records it once in the local
 * database.
 */
#include "temp/referrals/image_index.h"
#include "temp/referrals/job.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    Database& portal = run.connect(Db::portal);
    Database& centre = run.connect(Db::centro);
    Database& local = run.connect(Db::local);
    // The centre is written before the local tables are first touched.
    local.checkShape(localRisclinica());
    local.checkShape(registros());

    updateCentreStates(centre);
    // The steps open transactions of their own on `local` and `portal` inside these, so
    // transaction() must allow nesting.
    local.transaction([&] {
        const std::vector<RisExam> performed = markLocalCopy(centre, local);
        portal.transaction([&] {
            updateWebStates(portal, centre);
            publishImages(portal, performed, &run);
            replaceObservations(portal, centre);
        });
        // Reached only after the portal's transaction has ended: an exception in it leaves no
        // record.
        local.insert(registros(), stepRun(run.clock));
    });
}

} // namespace

BatchProgram carga_cesfam_juntos() {
    return {"carga_cesfam_juntos", "Hace los pasos 1 a 4 y lo anota en la tabla local registros", runProgram};
}

} // namespace fichero
