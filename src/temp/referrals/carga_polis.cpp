/*
 * Copies uncopied referrals of any date, since the empty date sets no lower limit.
 */
#include "temp/referrals/programs.h"
#include "temp/referrals/referral_copy.h"

namespace fichero {
namespace {

// Answers like examCodeOf, except that extraBreastViewCode becomes the empty code.
QString earlierCodeOf(const QString& examText) {
    const QString code = examCodeOf(examText);
    return code == extraBreastViewCode ? QString() : code;
}

} // namespace

BatchProgram carga_polis() {
    return {"carga_polis", "Anterior: copia a controlcorpo las derivaciones sin copiar de cualquier fecha",
            [](BatchRun& run) {
                copyNewReferrals(run.connect(Db::portal), run.connect(Db::centro), {}, earlierCodeOf);
            }};
}

} // namespace fichero
