/*
 * Turns each row of the local nuevos2023 into a cursoalumno row, with "NUEVO" as its current
 * course and `valido` as its new one, and inserts them together.
 */
#include "temp/school/loading.h"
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
    // `cursoactual` has no origin here, being a constant; texts left unset above go in as one
    // blank.
    school.insertAll(cursoalumno(),
                     loadable(school, cursoalumno(), std::move(courses),
                              takenFrom(nuevos2023(), {{"rut", "rut"}, {"cursonuevo", "valido"}})));
}

} // namespace

BatchProgram cargacursonuevos() {
    return {"cargacursonuevos", insertsAgain("Inserta en cursoalumno a los admitidos de nuevos2023"),
            loadCourses};
}

} // namespace fichero
