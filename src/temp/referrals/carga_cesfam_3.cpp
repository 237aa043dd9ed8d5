/*
 * Runs updateWebStates through runStep, which records the step in the centre once it has returned.
 */
#include "temp/referrals/job.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_cesfam_3() {
    return {"carga_cesfam_3", "Paso 2: pone en polis el estado, la fecha y la hora de cada examen",
            [](BatchRun& run) { runStep(run, 2, "paso 2", updateWebStates); }};
}

} // namespace fichero
