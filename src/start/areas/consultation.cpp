#include "consultation/tables.h"
#include "core/courses.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

void addStudent(Database& school, int number, const QString& course, const QString& letter) {
    StudentRecord record = sampleRecord(number, years::staff, course);
    record.student.letra = letter;
    record.student.real2024 = "S";
    saveRecord(school, record);
}

void fillSample(Database& school, const Services& /*services*/) {
    school.insert(accesos(), {sampleRut(sampleStaffRutBody), sampleKey});

    int number = 100;
    qint64 order = 0;
    for (const QString& course : courseNames()) {
        school.insert(listacursos(), {course, "A", ++order});
        for (int i = 0; i < 3; ++i)
            addStudent(school, ++number, course, "A");
    }
    for (const char* course : {"KINDER", "SEXTO BASICO", "PRIMERO MEDIO", "TERCERO MEDIO"})
        addStudent(school, ++number, course, "Z");
}

} // namespace

Area consultationArea() {
    return {
        .tables = {{Db::colegio, {accesos(), listacursos()}}},
        .samples = {{Db::colegio, fillSample}},
    };
}

} // namespace fichero
