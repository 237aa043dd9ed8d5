/*
 * Rolls the health sheets over from zmasalum to masalum, matching students by `rutalum` and
 * passing `Overwrite` for this year's row.
 */
#include "temp/school/programs.h"
#include "temp/school/roll_over.h"

namespace fichero {

BatchProgram carga_masalum() {
    return {"carga_masalum", rollOverSummary(masalum()), [](BatchRun& run) {
                rollOver(run, masalum(), zmasalum(), "rutalum", &HealthSheet::rutalum,
                         ThisYearsRow::Overwrite);
            }};
}

} // namespace fichero
