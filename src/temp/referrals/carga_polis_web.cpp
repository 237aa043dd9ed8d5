/*
 * Passes both databases and earlierDatedExams to dateRequests, without runStep, so this program
 * adds no step record itself.
 */
#include "core/years.h"
#include "temp/referrals/programs.h"
#include "temp/referrals/web_states.h"

namespace fichero {

BatchProgram carga_polis_web() {
    return {"carga_polis_web",
            "Anterior: pone en polis cada examen en su fecha y crea las derivaciones que falten",
            [](BatchRun& run) {
                dateRequests(run.connect(Db::portal), run.connect(Db::centro), years::earlierDatedExams);
            }};
}

} // namespace fichero
