/*
 * Inserts the admitted students of the local nuevos2023 into listanuevos, with their RUT and names
 * trimmed.
 */
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void admit(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    std::vector<AdmittedStudent> admitted;
    // Filled by position, so these four must follow the order of the fields of AdmittedStudent.
    for (const AdmissionWithCourse& row : localRows(run, nuevos2023()))
        admitted.push_back(
            {row.rut.trimmed(), row.paterno.trimmed(), row.materno.trimmed(), row.nombres.trimmed()});
    // Columns after `cursos` are not written, nor does loadable demand them of the school's table.
    // Texts up to there that were not set above go in as one blank.
    const Table<AdmittedStudent> written = listanuevos().upTo("cursos");
    school.insertAll(written, loadable(school, written, std::move(admitted),
                                       takenFrom(nuevos2023(), {{"rutvale", "rut"},
                                                                {"patalum", "paterno"},
                                                                {"matalum", "materno"},
                                                                {"nomalum", "nombres"}})));
}

} // namespace

BatchProgram carganuevos() {
    return {"carganuevos", insertsAgain("Inserta en listanuevos a los admitidos de nuevos2023"), admit};
}

} // namespace fichero
