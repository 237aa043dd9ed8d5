/*
 * Refreshes the local RIS copy and then publishes the exams that markLocalCopy answers with; the
 * copy is finished before the portal is touched, and `run` shows the count.
 */
#include "temp/referrals/image_index.h"
#include "temp/referrals/job.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_cesfam_a() {
    return {"carga_cesfam_a", "Paso 3: rehace la copia local de risclinica y completa imagenes22",
            [](BatchRun& run) {
                runStep(run, 3, "paso 3", [&](Database& portal, Database& centre) {
                    publishImages(portal, markLocalCopy(centre, run.connect(Db::local)), &run);
                });
            }};
}

} // namespace fichero
