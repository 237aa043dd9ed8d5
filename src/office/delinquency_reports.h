// The overdue instalments on paper and in workbooks: the two lists, and the collection letters.
#pragma once

#include "office/delinquency.h"
#include "platform/report.h"

namespace fichero {

Report resumen11(const DebtSummary& summary);
Report morosas(const SectionDebt& debt);

// Each writes its workbook into `informes`, and answers with the text that tells the user so.
QString exportSummary(const Installation& installation, const DebtSummary& summary);
QString exportDetail(const Installation& installation, const SectionDebt& debt);

// The student whom a letter is about.
struct Debtor {
    QString rut, name, guardian;
};

// A letter for each student who owes.
std::vector<Report> cobranza(const SectionDebt& debt, QDate issued);
// One student's letter, to be kept as a PDF.
Report cobranzapdf(const SectionDebt& debt, QDate issued, const Debtor& debtor);
// One student's letter with the statement of the whole year.
Report cobranzamor(const SectionDebt& debt, QDate issued, const Debtor& debtor,
                   const std::vector<Instalment>& statement);

} // namespace fichero
