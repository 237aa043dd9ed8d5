#include "core/years.h"
#include "enrollment/record_store.h"
#include "office/letter_files.h"
#include "office/tables.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

constexpr int instalmentCount = 10;

// From March to December, the first `paid` of them paid.
void addInstalments(Database& school, const Student& student, Decimal value, int paid) {
    std::vector<Instalment> instalments;
    for (int number = 1; number <= instalmentCount; ++number) {
        const bool settled = number <= paid;
        instalments.push_back({.rut = student.rutalum,
                               .ano = student.ano,
                               .cuota = number,
                               .cuotade = QString("%1/%2").arg(number).arg(instalmentCount),
                               .fecven = QDate(student.ano.toInt(), 2 + number, 5),
                               .valcuo = value,
                               .pagado = settled ? "S" : "N",
                               .saldo = settled ? Decimal() : value,
                               .totpagado = settled ? value : Decimal(),
                               .unico = student.unico});
    }
    school.insertAll(credito(), instalments);
}

void addStudent(Database& school, int number, const ReportedSection& section, Decimal value, int paid) {
    const StudentRecord record = sampleRecord(number, years::delinquency, section.curso);
    const Student& s = record.student;
    saveRecord(school, record);
    school.insert(cursoformados(),
                  {s.ano, s.rutalum, section.curso, section.letra, s.patalum, s.matalum, s.nomalum});
    addInstalments(school, s, value, paid);
}

void fillSample(Database& school, const Services& /*services*/) {
    const std::vector<ReportedSection> sections{{"KINDER", "A", 1},
                                                {"PRIMERO BASICO", "A", 2},
                                                {"PRIMERO BASICO", "B", 3},
                                                {"SEPTIMO BASICO", "A", 4},
                                                {"SEGUNDO MEDIO", "A", 5}};
    school.insertAll(cursos(), sections);

    // Nobody in the first section owes anything.
    int number = 300;
    for (const ReportedSection& section : sections)
        for (const int unpaid : {0, 1, 3, 2 + number % 7})
            addStudent(school, number++, section, Decimal(40'000 + 4'500 * section.correl),
                       section.correl == 1 ? instalmentCount : instalmentCount - unpaid);
    school.insert(retirados(),
                  {years::delinquency, sampleRecord(number - 1, years::delinquency, {}).student.rutalum});
}

} // namespace

Area delinquencyArea() {
    return {
        .settings = {folders::pdf, folders::morosos},
        .tables = {{Db::local, {aldiamororos()}}},
        .samples = {{Db::colegio, fillSample}},
    };
}

} // namespace fichero
