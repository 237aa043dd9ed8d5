/*
 * Runs replaceObservations through runStep, which records the step in the centre once it has
 * returned.
 */
#include "temp/referrals/job.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_cesfam_b() {
    return {"carga_cesfam_b", "Paso 4: reemplaza controlobs11 por las observaciones del centro",
            [](BatchRun& run) { runStep(run, 4, "paso 4", replaceObservations); }};
}

} // namespace fichero
