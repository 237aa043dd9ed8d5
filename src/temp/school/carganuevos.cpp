#include "temp/local_tables.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void admit(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    std::vector<AdmittedStudent> admitted;
    for (const AdmissionWithCourse& row : localRows(run, nuevos2023()))
        admitted.push_back(
            {row.rut.trimmed(), row.paterno.trimmed(), row.materno.trimmed(), row.nombres.trimmed()});
    refuseTooLong(
        listanuevos(), admitted,
        takenFrom(
            nuevos2023(),
            {{"rutvale", "rut"}, {"patalum", "paterno"}, {"matalum", "materno"}, {"nomalum", "nombres"}}));
    school.insertAll(listanuevos().upTo("cursos"), admitted);
}

} // namespace

BatchProgram carganuevos() {
    return {"carganuevos", insertsAgain("Inserta en listanuevos a los admitidos de nuevos2023"), admit};
}

} // namespace fichero
