/*
 * Runs followExams on the centre for the agreement's exams from earlierDatedExams on, with the
 * default trace, which discards its messages.
 */
#include "core/years.h"
#include "temp/referrals/centre_states.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram carga_polis_2() {
    return {"carga_polis_2",
            "Anterior: pone en controlcorpo cada examen en su fecha y crea las filas que falten",
            [](BatchRun& run) {
                followExams(run.connect(Db::centro), agreementExams(years::earlierDatedExams));
            }};
}

} // namespace fichero
