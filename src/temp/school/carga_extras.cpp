/*
 * Rolls the extra records over from zmatextras to matextras, matching students by `rutalum` and
 * passing `Overwrite` for this year's row.
 */
#include "temp/school/programs.h"
#include "temp/school/roll_over.h"

namespace fichero {

BatchProgram carga_extras() {
    return {"carga_extras", rollOverSummary(matextras()), [](BatchRun& run) {
                rollOver(run, matextras(), zmatextras(), "rutalum", &RecordExtras::rutalum,
                         ThisYearsRow::Overwrite);
            }};
}

} // namespace fichero
