/*
 * Carries each student's course from the local zextras to the school's matalumno, one row per
 * student and year.
 */
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void writeCourses(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    std::vector<Student> students;
    for (const FeePlan& plan : localRows(run, zextras().only({"ano", "rutalum", "curso"})))
        students.push_back(
            {.ano = plan.ano.trimmed(), .rutalum = plan.rutalum.trimmed(), .cursole = plan.curso.trimmed()});
    // The rows built above fill just these three members. Updating the whole table would write the
    // empty rest over the students' data.
    const Table<Student> written = matalumno().only({"ano", "rutalum", "cursole"});
    // Both columns are the key: by RUT alone, one year's course would reach the student's other
    // years.
    school.updateAll(
        written,
        loadable(school, written, std::move(students),
                 takenFrom(zextras(), {{"ano", "ano"}, {"rutalum", "rutalum"}, {"cursole", "curso"}})),
        {"ano", "rutalum"});
}

} // namespace

BatchProgram aaacorpo() {
    return {"aaacorpo", "Pone en matalumno el curso que zextras da a cada alumno en cada año", writeCourses};
}

} // namespace fichero
