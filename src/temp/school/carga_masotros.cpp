/*
 * Rolls matotros over from zmatotros by `rutalum`; a student whom the archive already has this
 * year is overwritten.
 */
#include "temp/school/programs.h"
#include "temp/school/roll_over.h"

namespace fichero {

BatchProgram carga_masotros() {
    return {"carga_masotros", rollOverSummary(matotros()), [](BatchRun& run) {
                rollOver(run, matotros(), zmatotros(), "rutalum", &OtherData::rutalum,
                         ThisYearsRow::Overwrite);
            }};
}

} // namespace fichero
