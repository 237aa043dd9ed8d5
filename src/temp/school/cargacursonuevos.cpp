#include "temp/local_tables.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void loadCourses(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    std::vector<StudentCourse> courses;
    for (const AdmissionWithCourse& row : localRows(run, nuevos2023()))
        courses.push_back(
            {.rut = row.rut.trimmed(), .cursoactual = "NUEVO", .cursonuevo = row.valido.trimmed()});
    refuseTooLong(cursoalumno(), courses,
                  takenFrom(nuevos2023(), {{"rut", "rut"}, {"cursonuevo", "valido"}}));
    school.insertAll(cursoalumno(), courses);
}

} // namespace

BatchProgram cargacursonuevos() {
    return {"cargacursonuevos", insertsAgain("Inserta en cursoalumno a los admitidos de nuevos2023"),
            loadCourses};
}

} // namespace fichero
