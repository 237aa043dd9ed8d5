#include "consultation/tables.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "office/tables.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

constexpr int cashierRutBody = 22'222'222;

// From a year ago to five years ahead, rising by a few pesos a day.
std::vector<UfValue> ufValuesAround(QDate today) {
    const Decimal dailyRise = Decimal(317) / Decimal(100);
    std::vector<UfValue> values;
    Decimal uf(36'000);
    for (QDate day = today.addYears(-1); day <= today.addYears(5); day = day.addDays(1))
        values.push_back({day, uf += dailyRise});
    return values;
}

// A student who is yet to be carried into the office's year. Answers with the RUT.
QString addReturningStudent(Database& school, int number, const QString& course) {
    const StudentRecord record = sampleRecord(number, years::beforeOffice, course);
    const Student& s = record.student;
    saveRecord(school, record);
    school.insert(extras(),
                  {.unico = s.unico, .ano = years::lastCourse, .rutalum = s.rutalum, .curso = course});
    return s.rutalum;
}

void fillSample(Database& school, const Services& services) {
    school.insertAll(paramuf(), ufValuesAround(services.clock.today()));
    school.insert(arancelanual(), {years::office, Decimal(28), Decimal(32)});
    school.insertAll(bancos(), {{"BANCO DEL VALLE"}, {"BANCO DE LOS AROMOS"}});

    school.insert(accesos(), {sampleRut(cashierRutBody), sampleKey});
    school.insertAll(office::exaacceso(),
                     {{sampleRut(cashierRutBody), "ROSA IBRANDO JOVERAL", "CAJERO"},
                      {sampleRut(sampleStaffRutBody), "ELENA FUENDAR BRENDAL", "SECRETARIA"}});

    addReturningStudent(school, 201, "PRE-KINDER");
    school.insert(becados(), {addReturningStudent(school, 202, "OCTAVO BASICO"), years::office, Decimal(25),
                              "N", "EXCELENCIA ACADEMICA"});
    school.insert(becados(), {addReturningStudent(school, 203, "PRIMERO MEDIO"), years::office, Decimal(100),
                              "S", "VULNERABILIDAD"});
    school.insert(repitente(), {addReturningStudent(school, 204, "SEXTO BASICO")});

    saveRecord(school, sampleRecord(251, years::office, "SEGUNDO BASICO"));
    school.insert(protestos(), {addReturningStudent(school, 252, "QUINTO BASICO")});
}

} // namespace

Area officeArea() {
    return {
        .tables = {{Db::colegio,
                    {paramuf(), arancelanual(), becados(), repitente(), protestos(), retirados(), extras(),
                     ficha(), cheques(), becas(), contratos(), boletas(), boletasemitidas(), credito(),
                     cursos(), cursoformados(), correlavanza(), office::exaacceso(), bancos()}}},
        .samples = {{Db::colegio, fillSample}},
    };
}

} // namespace fichero
