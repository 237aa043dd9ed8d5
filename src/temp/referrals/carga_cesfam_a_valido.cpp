/*
 * Marks the exams in the centre's own table, inside the transaction that runStep opens there, and
 * publishes the marked ones without showing a count.
 */
#include "temp/referrals/image_index.h"
#include "temp/referrals/job.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_cesfam_a_valido() {
    return {"carga_cesfam_a_valido", "Paso 3 sin copia local: marca risclinica y completa imagenes22",
            [](BatchRun& run) {
                runStep(run, 3, "paso 3333333", [](Database& portal, Database& centre) {
                    publishImages(portal, markOnServer(centre));
                });
            }};
}

} // namespace fichero
