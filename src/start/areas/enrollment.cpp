#include "core/years.h"
#include "enrollment/record_store.h"
#include "enrollment/wizard.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

std::vector<ListEntry> measures(int from, int to, int step, const QString& unit) {
    std::vector<ListEntry> entries;
    for (int value = from; value <= to; value += step)
        entries.push_back({QString::number(value) + ' ' + unit, value});
    return entries;
}

void addStudent(Database& school, int number, const QString& year, const QString& course) {
    const StudentRecord record = sampleRecord(number, year, course);
    saveRecord(school, record);
    school.insert(cursoalumno(), {.rut = record.student.rutalum, .ano = year, .cursonuevo = course});
}

void addAdmitted(Database& school, int number, const QString& course) {
    const Student s = sampleRecord(number, years::wizard, course).student;
    school.insert(listanuevos(), {s.rutalum, s.patalum, s.matalum, s.nomalum, {}, course});
    school.insert(cursoalumno(), {.rut = s.rutalum, .cursoactual = "NUEVO", .cursonuevo = course});
}

void fillSample(Database& school, const Services& /*services*/) {
    school.insertAll(tablapeso(), measures(15, 100, 5, "KG"));
    school.insertAll(tablatalla(), measures(90, 195, 5, "CM"));

    addAdmitted(school, 1, "KINDER");
    addAdmitted(school, 2, "QUINTO BASICO");
    addAdmitted(school, 3, "PRIMERO MEDIO");

    const QString lastYear = QString::number(years::wizard.toInt() - 1);
    addStudent(school, 11, lastYear, "SEXTO BASICO");
    addStudent(school, 12, lastYear, "SEGUNDO MEDIO");
    addStudent(school, 13, lastYear, "TERCERO MEDIO");

    addStudent(school, 21, years::confirmation, "TERCERO BASICO");
    addStudent(school, 22, years::confirmation, "CUARTO MEDIO");
}

} // namespace

Area enrollmentArea() {
    return {
        .settings = {schoolWebAddress},
        .tables = {{Db::colegio,
                    {matalumno(), matapoderado(), matmadre(), matpadre(), matextras(), matotros(), masalum(),
                     encuestas(), familiares(), cursoalumno(), listanuevos(), proceso(), correl(),
                     tablapeso(), tablatalla()}}},
        .samples = {{Db::colegio, fillSample}},
    };
}

} // namespace fichero
