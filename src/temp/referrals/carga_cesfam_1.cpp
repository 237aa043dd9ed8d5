/*
 * Hands portal and centre to copyNewReferrals, starting at the referral cut-over date and with
 * examCodeOf to find each exam's code.
 */
#include "core/years.h"
#include "temp/referrals/programs.h"
#include "temp/referrals/referral_copy.h"

namespace fichero {

BatchProgram carga_cesfam_1() {
    return {"carga_cesfam_1", "Copia las derivaciones nuevas de polis a controlcorpo y las marca",
            [](BatchRun& run) {
                copyNewReferrals(run.connect(Db::portal), run.connect(Db::centro), years::referralCutOver,
                                 examCodeOf);
            }};
}

} // namespace fichero
