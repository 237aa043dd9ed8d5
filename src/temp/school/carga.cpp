/*
 * Inserts into the school's encuestas the local zencuestas rows of the year `years::rollOverTo`.
 * Both tables hold Survey rows, so they pass without being rebuilt, and `originsIn` supplies the
 * origins of the columns.
 */
#include "core/years.h"
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void copySurveys(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    run.messages.plain("SI SE CONECTO EL CORIMBETA");
    const std::vector<Survey> surveys =
        loadable(school, encuestas(), localRows(run, zencuestas(), ofYear(years::rollOverTo)),
                 originsIn(encuestas(), zencuestas()));
    school.insertAll(encuestas(), surveys);
}

} // namespace

BatchProgram carga() {
    return {"carga", insertsAgain("Inserta en encuestas las filas " + years::rollOverTo + " de zencuestas"),
            copySurveys};
}

} // namespace fichero
