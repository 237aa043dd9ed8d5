/*
 * Runs updateCentreStates through runStep, which records the step; the portal is connected as well
 * but not used.
 */
#include "temp/referrals/job.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_cesfam_2() {
    return {"carga_cesfam_2", "Paso 1: pone en controlcorpo el estado que dicen las agendas",
            [](BatchRun& run) {
                runStep(run, 1, "paso 1", [](Database&, Database& centre) { updateCentreStates(centre); });
            }};
}

} // namespace fichero
