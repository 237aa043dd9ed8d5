#include "office/delinquency.h"

#include "core/text.h"
#include "enrollment/tables.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <map>

namespace fichero {
namespace {

using Section = std::pair<QString, QString>; // course and letter

Section sectionOf(const SectionMember& student) {
    return {student.cursos.trimmed(), student.letra.trimmed()};
}

// "Before the next day", since a stored due date may carry a time of day.
Sql whereOverdue(const CutOff& cutOff) {
    return Sql("WHERE ano = ? AND fecven < ? AND pagado = 'N'", cutOff.year, cutOff.date.addDays(1));
}

// The year's students who have not withdrawn, each with the first of their rows. The key is the RUT in
// capitals, since the school's server takes "k" for "K".
QHash<QString, SectionMember> attendingStudents(Database& school, const QString& year) {
    QHash<QString, SectionMember> students;
    school.forEach(cursoformados(), Sql("WHERE ano = ? ORDER BY rutalum", year),
                   [&](const SectionMember& row) {
                       if (const QString rut = capitals(row.rutalum); !students.contains(rut))
                           students.insert(rut, row);
                   });
    school.forEach(retirados(), Sql("WHERE ano = ?", year),
                   [&](const WithdrawnStudent& row) { students.remove(capitals(row.rut)); });
    return students;
}

// Instalment by instalment, so that a total is always the sum of the figures shown.
Decimal wholePesos(const Instalment& instalment) {
    return instalment.valcuo.rounded(0);
}

std::map<Section, Decimal> debtBySection(Database& school, const CutOff& cutOff) {
    const auto students = attendingStudents(school, cutOff.year);
    std::map<Section, Decimal> debts;
    school.forEach(credito().only({"rut", "valcuo"}), whereOverdue(cutOff),
                   [&](const Instalment& instalment) {
                       const auto student = students.find(capitals(instalment.rut));
                       if (student != students.end()) debts[sectionOf(*student)] += wholePesos(instalment);
                   });
    return debts;
}

// By enrollment id, for the instalments that `where` selects.
std::map<qint64, QString> guardianNames(Database& school, const QString& year, const Sql& where) {
    std::map<qint64, QString> names;
    school.forEach(matapoderado().only({"unico", "patapo", "matapo", "nomapo"}),
                   Sql("WHERE ano = ? AND unico IN (SELECT unico FROM credito", year) + where + ")",
                   [&](const FamilyMember& guardian) {
                       names.try_emplace(guardian.unico,
                                         fullName(guardian.paterno, guardian.materno, guardian.nombres));
                   });
    return names;
}

// In the Spanish alphabet, where "Á" stands with "A" and "Ñ" after "N". The RUT keeps namesakes apart.
void sortByName(std::vector<OverdueInstalment>& rows) {
    const QCollator alphabet(QLocale(QLocale::Spanish, QLocale::Chile));
    std::ranges::stable_sort(rows, [&](const OverdueInstalment& a, const OverdueInstalment& b) {
        const int order = alphabet.compare(a.nomalum, b.nomalum);
        return order == 0 ? a.rutalum < b.rutalum : order < 0;
    });
}

} // namespace

DebtSummary summariseDebt(Database& school, const CutOff& cutOff) {
    auto debts = debtBySection(school, cutOff);
    std::vector<SummaryLine> lines;
    for (const ReportedSection& section : school.select(cursos(), "ORDER BY correl"))
        lines.push_back(
            {section.curso, section.letra, debts[{section.curso.trimmed(), section.letra.trimmed()}]});

    const Decimal total = sumOf(lines, &SummaryLine::morosidad);
    if (!total.isZero())
        for (SummaryLine& line : lines)
            line.porcen = (line.morosidad * Decimal(100) / total).rounded(2);
    std::ranges::stable_sort(lines, std::greater(), &SummaryLine::morosidad);
    return {cutOff, lines, total};
}

SectionDebt sectionDebt(Database& school, const QString& course, const QString& letter,
                        const CutOff& cutOff) {
    const Sql where =
        whereOverdue(cutOff) +
        Sql("AND rut IN (SELECT rutalum FROM cursoformados WHERE ano = ? AND cursos = ? AND letra = ?)",
            cutOff.year, course, letter);
    const auto students = attendingStudents(school, cutOff.year);
    auto guardians = guardianNames(school, cutOff.year, where);

    SectionDebt debt{course, letter, cutOff};
    school.forEach(credito(), where + "ORDER BY cuota", [&](const Instalment& instalment) {
        const auto student = students.find(capitals(instalment.rut));
        if (student == students.end() || sectionOf(*student) != Section(course, letter)) return;
        debt.rows.push_back({fullName(student->apepat, student->apemat, student->nombres),
                             student->rutalum.trimmed(), instalment.cuotade.trimmed(), instalment.fecven,
                             wholePesos(instalment), guardians[instalment.unico]});
    });
    sortByName(debt.rows);
    debt.total = sumOf(debt.rows, &OverdueInstalment::valcuo);
    return debt;
}

std::vector<Instalment> instalmentsOf(Database& school, const QString& rut, const QString& year) {
    return school.select(credito(), Sql("WHERE ano = ? AND rut = ? ORDER BY cuota", year, rut));
}

} // namespace fichero
