/*
 * Rolls the surveys over from zencuestas to encuestas, matching students by `rut` and passing
 * `Keep` for this year's row.
 */
#include "temp/school/programs.h"
#include "temp/school/roll_over.h"

namespace fichero {

BatchProgram carga_encuestas() {
    return {"carga_encuestas", rollOverSummary(encuestas()), [](BatchRun& run) {
                rollOver(run, encuestas(), zencuestas(), "rut", &Survey::rut, ThisYearsRow::Keep);
            }};
}

} // namespace fichero
