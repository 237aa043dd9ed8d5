/*
 * Works out each student's present and next course and inserts both into the school's cursoalumno.
 * The students come from zmatalumno and their courses from cursoformados, both local and of the
 * same year, joined by RUT.
 */
#include "core/courses.h"
#include "core/years.h"
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

// An unknown course gives an empty text. The last one has no successor in the list, so `value`
// falls back to "TERMINO".
QString courseAfter(const QString& course) {
    const qsizetype index = courseIndex(course);
    return index < 0 ? QString() : courseNames().value(index + 1, "TERMINO");
}

void promote(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    auto sections =
        firstOfEachRut(localRows(run, cursoformados(), ofYear(years::rollOverTo)), &SectionMember::rutalum);

    std::vector<StudentCourse> courses;
    for (const Student& student : localRows(run, zmatalumno(), ofYear(years::rollOverTo))) {
        // A student with no section gets a default SectionMember, and so still goes in, with an
        // empty course.
        const QString course = sections.value(student.rutalum).cursos.trimmed();
        courses.push_back({.rut = student.rutalum, .cursoactual = course, .cursonuevo = courseAfter(course)});
    }
    // `cursonuevo` has no origin, being computed here and not copied.
    Origins origins = takenFrom(zmatalumno(), {{"rut", "rutalum"}});
    origins.merge(takenFrom(cursoformados(), {{"cursoactual", "cursos"}}));
    school.insertAll(cursoalumno(), loadable(school, cursoalumno(), std::move(courses), origins));
}

} // namespace

BatchProgram carga_curso() {
    return {"carga_curso",
            insertsAgain("Inserta en cursoalumno el curso " + years::rollOverTo +
                         " de cada alumno y el siguiente"),
            promote};
}

} // namespace fichero
