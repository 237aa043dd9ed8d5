/*
 * Appends the centre's whole list of observations to the published one; unlike replaceObservations
 * it compares nothing, so each run inserts them all again.
 */
#include "referrals/centre_tables.h"
#include "referrals/web_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_obs() {
    return {"carga_obs", insertsAgain("Agrega a controlobs11 todas las observaciones del centro"),
            [](BatchRun& run) {
                Database& portal = run.connect(Db::portal);
                portal.insertAll(controlobs11(), run.connect(Db::centro).select(controlobs()));
            }};
}

} // namespace fichero
