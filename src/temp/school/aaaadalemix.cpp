/*
 * Takes the RUTs of the students that the school's cursoalumno holds with `nuevo` as "SI" and has
 * `markStudents` mark them in the local uumatalumno.
 */
#include "temp/school/marks.h"
#include "temp/school/programs.h"

namespace fichero {
namespace {

void markNewStudents(BatchRun& run) {
    QStringList ruts;
    for (const StudentCourse& course :
         run.connect(Db::colegio).select(cursoalumno(), Sql("WHERE nuevo = ?", "SI")))
        ruts << course.rut;
    markStudents(run, uumatalumno(), ruts);
}

} // namespace

BatchProgram aaaadalemix() {
    return {"aaaadalemix", "Marca en uumatalumno (local) a los alumnos que cursoalumno da por nuevos",
            markNewStudents};
}

} // namespace fichero
