// Overdue instalments: how much each section owes, and who in it owes what.
#pragma once

#include "office/tables.h"

namespace fichero {

// An instalment is overdue when it is of `year`, is unpaid and fell due on or before `date`.
struct CutOff {
    QString year;
    QDate date;
};

struct SummaryLine {
    QString cursos, letra;
    Decimal morosidad;
    Decimal porcen; // of the grand total
};

struct DebtSummary {
    CutOff cutOff;
    std::vector<SummaryLine> lines; // the largest debt first
    Decimal total;
};

struct OverdueInstalment {
    QString nomalum, rutalum;
    QString cuotade;
    QDate fecven;
    Decimal valcuo;
    QString nomapo;
};

struct SectionDebt {
    QString course, letter;
    CutOff cutOff;
    std::vector<OverdueInstalment> rows; // by name, each student's together
    Decimal total;
};

// Both leave withdrawn students out, and count a student who is listed in several sections in the first
// alone. A section is its course and letter, trimmed, in either case; a letter left empty is a blank one.
DebtSummary summariseDebt(Database& school, const CutOff& cutOff);
SectionDebt sectionDebt(Database& school, const QString& course, const QString& letter, const CutOff& cutOff);

// Every instalment of the student's year, paid or not, in their order.
std::vector<Instalment> instalmentsOf(Database& school, const QString& rut, const QString& year);

// The sum of one amount over rows.
template <class Rows, class Amount>
Decimal sumOf(const Rows& rows, Amount amount) {
    Decimal sum;
    for (const auto& row : rows)
        sum += std::invoke(amount, row);
    return sum;
}

} // namespace fichero
