#include "office/delinquency.h"

#include "core/rut.h"
#include "core/text.h"
#include "enrollment/tables.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <map>

namespace fichero {
namespace {

using Section = std::pair<QString, QString>; // course and letter

// Trimmed and in capitals, as the school's server compares them; a missing letter is a blank one.
Section sectionKey(const QString& course, const QString& letter) {
    return {capitals(course), capitals(letter)};
}

Section sectionOf(const SectionMember& student) {
    return sectionKey(student.cursos, student.letra);
}

// "Before the next day", since a stored due date may carry a time of day.
Sql whereOverdue(const CutOff& cutOff) {
    return Sql("WHERE ano = ? AND fecven < ? AND pagado = 'N'", cutOff.year, cutOff.date.addDays(1));
}

// The year's students whose instalments the reports count, each in the section of their first row.
// Withdrawn students are left out. Every screen, workbook and letter finds its students here.
class Roll {
public:
    Roll(Database& school, const QString& year) {
        school.forEach(cursoformados(), Sql("WHERE ano = ? ORDER BY rutalum", year),
                       [&](const SectionMember& row) {
                           if (!students_.contains(row.rutalum)) students_.insert(row.rutalum, row);
                       });
        school.forEach(retirados(), Sql("WHERE ano = ?", year),
                       [&](const WithdrawnStudent& row) { students_.remove(row.rut); });
    }

    // The student whom an instalment's RUT names, however it is written; none when not counted.
    const SectionMember* find(const QString& rut) const { return students_.find(rut); }

private:
    ByRut<SectionMember> students_;
};

// Instalment by instalment, so that a total is always the sum of the figures shown.
Decimal wholePesos(const Instalment& instalment) {
    return instalment.valcuo.rounded(0);
}

std::map<Section, Decimal> debtBySection(Database& school, const CutOff& cutOff) {
    const Roll roll(school, cutOff.year);
    std::map<Section, Decimal> debts;
    school.forEach(credito().only({"rut", "valcuo"}), whereOverdue(cutOff),
                   [&](const Instalment& instalment) {
                       if (const SectionMember* student = roll.find(instalment.rut))
                           debts[sectionOf(*student)] += wholePesos(instalment);
                   });
    return debts;
}

// By enrollment id, for the instalments that `where` selects. A guardian without an id is nobody's, so that
// an instalment without one names none.
std::map<qint64, QString> guardianNames(Database& school, const QString& year, const Sql& where) {
    std::map<qint64, QString> names;
    school.forEach(
        matapoderado().only({"unico", "patapo", "matapo", "nomapo"}),
        Sql("WHERE ano = ? AND", year) + hasId() + "AND unico IN (SELECT unico FROM credito" + where + ")",
        [&](const FamilyMember& guardian) {
            names.try_emplace(guardian.unico, fullName(guardian.paterno, guardian.materno, guardian.nombres));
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
        lines.push_back({section.curso, section.letra, debts[sectionKey(section.curso, section.letra)]});

    const Decimal total = sumOf(lines, &SummaryLine::morosidad);
    if (!total.isZero())
        for (SummaryLine& line : lines)
            line.porcen = (line.morosidad * Decimal(100) / total).rounded(2);
    std::ranges::stable_sort(lines, std::greater(), &SummaryLine::morosidad);
    return {cutOff, lines, total};
}

SectionDebt sectionDebt(Database& school, const QString& course, const QString& letter,
                        const CutOff& cutOff) {
    const Roll roll(school, cutOff.year);
    const Section section = sectionKey(course, letter);
    auto guardians = guardianNames(school, cutOff.year, whereOverdue(cutOff));

    SectionDebt debt{course, letter, cutOff};
    // The year's, narrowed to what is shown: the section is picked out here, as the summary picks it.
    const auto shown = credito().only({"rut", "cuotade", "fecven", "valcuo", "unico"});
    school.forEach(shown, whereOverdue(cutOff) + "ORDER BY cuota", [&](const Instalment& instalment) {
        const SectionMember* student = roll.find(instalment.rut);
        if (student == nullptr || sectionOf(*student) != section) return;
        debt.rows.push_back({fullName(student->apepat, student->apemat, student->nombres),
                             student->rutalum.trimmed(), instalment.cuotade.trimmed(), instalment.fecven,
                             wholePesos(instalment), guardians[instalment.unico]});
    });
    sortByName(debt.rows);
    debt.total = sumOf(debt.rows, &OverdueInstalment::valcuo);
    return debt;
}

std::vector<Instalment> instalmentsOf(Database& school, const QString& rut, const QString& year) {
    return school.select(credito(), Sql("WHERE ano = ? AND", year) + rutIs("rut", rut) + "ORDER BY cuota");
}

} // namespace fichero
