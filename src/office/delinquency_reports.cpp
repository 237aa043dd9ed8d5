/*
 * Turns a section's debt, or the summary of all sections, into reports and workbooks, from data
 * its callers have already read. cobranza and cobranzapdf share one path: claim picks a student's
 * overdue rows, adds the common variables and lets dated add those of the date line. cobranzamor
 * skips claim, because its table is the statement handed to it. Reports get their amounts as
 * display text, while workbooks get values, with the peso amounts made whole.
 */
#include "office/delinquency_reports.h"

#include "data/folders.h"
#include "platform/workbook.h"

#include <algorithm>

namespace fichero {
namespace {

using OverdueRows = std::vector<OverdueInstalment>;

// The keys must match the layouts' fields. morosas and the letters made by claim share this list,
// so a renamed key changes them all.
std::vector<Variables> printedRows(const OverdueRows& rows) {
    std::vector<Variables> printed;
    for (const OverdueInstalment& row : rows)
        printed.push_back({{"nomalum", row.nomalum},
                           {"rutalum", row.rutalum},
                           {"cuotade", row.cuotade},
                           {"fecven", row.fecven},
                           {"valcuo", row.valcuo.display()},
                           {"nomapo", row.nomapo}});
    return printed;
}

// Cells are matched to `columns` by position alone, so both must be in the same order. If
// writeWorkbook throws, no text is returned and the user is not told of a finished export.
QString exportList(const Installation& installation, const QString& fileName, const QStringList& columns,
                   const std::vector<WorkbookRow>& rows) {
    const QDir folder(installation.path(folders::informes));
    writeWorkbook(folder.filePath(fileName), columns, rows);
    return "archivo de morisidad fue exportado a excel, se llama " + fileName + " y esta ubicado en " +
           QDir::toNativeSeparators(folder.path());
}

QString courseAndLetter(const SectionDebt& debt) {
    return debt.course + ' ' + debt.letter;
}

// `variables` with those of the date line, which every letter gets.
Variables dated(QDate issued, Variables variables) {
    // The day keeps its leading zero: for 5 March 2024 the date line ends in "Marzo 05 de 2024".
    const QString month = monthName(issued.month());
    const QString day = issued.toString("dd");
    const QString year = issued.toString("yyyy");
    variables.insert({{"kkfecha", "Divor Uvozud, " + month + ' ' + day + " de " + year},
                      {"tema", month},
                      {"uudia", day},
                      {"uuano", year}});
    return variables;
}

// "Marzo-Mayo-"
QString monthsOwed(const OverdueRows& rows) {
    // Walks the calendar rather than the rows, so the months come in order and once each: two
    // instalments due in March and one in May give "Marzo-Mayo-". Only the month number is
    // compared, and no rows give an empty text.
    QString months;
    for (int month = 1; month <= 12; ++month)
        if (std::ranges::any_of(rows, [month](const auto& row) { return row.fecven.month() == month; }))
            months += monthName(month) + '-';
    return months;
}

// A letter that claims one student's overdue instalments; `variables` are the layout's own.
Report claim(const QString& layout, const SectionDebt& debt, QDate issued, const QString& rut,
             Variables variables) {
    // RUTs are compared by their keys, not as they are written.
    OverdueRows rows;
    std::ranges::copy_if(debt.rows, std::back_inserter(rows),
                         [&](const auto& row) { return rutKey(row.rutalum) == rutKey(rut); });
    // front() must not be called on an empty vector. A student without overdue rows still gets a
    // letter, with blank names, no months and an empty table.
    const OverdueInstalment first = rows.empty() ? OverdueInstalment() : rows.front();
    // The amount is the sum of the picked rows, not debt.total, which is the whole section's.
    variables.insert({{"kkcurso", courseAndLetter(debt)},
                      {"kknombres", first.nomalum},
                      {"kknomapo", first.nomapo},
                      {"xmonto", sumOf(rows, &OverdueInstalment::valcuo).display()},
                      {"xpalabra", monthsOwed(rows)}});
    return {layout, dated(issued, variables), {{"filas", printedRows(rows)}}};
}

} // namespace

// The total is printed as the summary carries it and is not added up again from the lines.
Report resumen11(const DebtSummary& summary) {
    std::vector<Variables> lines;
    for (const SummaryLine& line : summary.lines)
        lines.push_back({{"cursos", line.cursos},
                         {"letra", line.letra},
                         {"morosidad", line.morosidad.display()},
                         {"porcen", line.porcen.display(2)}});
    return {"resumen11",
            {{"xytot01", summary.total.display()},
             {"xyano", summary.cutOff.year},
             {"xyfechaal", summary.cutOff.date}},
            {{"filas", lines}}};
}

Report morosas(const SectionDebt& debt) {
    return {"morosas",
            {{"xycursos", debt.course},
             {"xyletra", debt.letter},
             {"xyano", debt.cutOff.year},
             {"xytot01", debt.total.display()},
             {"xyal", debt.cutOff.date}},
            {{"filas", printedRows(debt.rows)}}};
}

// The file name is fixed, so a summary for another year or cut-off goes to the same path.
QString exportSummary(const Installation& installation, const DebtSummary& summary) {
    std::vector<WorkbookRow> rows;
    for (const SummaryLine& line : summary.lines)
        rows.push_back({line.cursos, line.letra, line.morosidad.toWhole(), line.porcen});
    return exportList(installation, "resumen_morosidad.xls", {"cursos", "letra", "morosidad", "porcen"},
                      rows);
}

QString exportDetail(const Installation& installation, const SectionDebt& debt) {
    std::vector<WorkbookRow> rows;
    // The cells follow the order of the headings passed to exportList below; a column added to one
    // must be added to the other at the same place.
    for (const OverdueInstalment& row : debt.rows)
        rows.push_back({row.nomalum, row.rutalum, row.cuotade, row.fecven, row.valcuo.toWhole(), row.nomapo});
    return exportList(installation, "detallemorosidad.xls",
                      {"nomalum", "rutalum", "cuotade", "fecven", "valcuo", "nomapo"}, rows);
}

std::vector<Report> cobranza(const SectionDebt& debt, QDate issued) {
    QStringList ruts;
    for (const OverdueInstalment& row : debt.rows)
        ruts << row.rutalum;
    // Keeps the first of each RUT, so the letters follow the order of the rows: rows of A, A and B
    // give a letter for A, then one for B. A section without debt gives no letters.
    ruts.removeDuplicates();

    std::vector<Report> letters;
    for (const QString& rut : ruts)
        letters.push_back(claim("cobranza", debt, issued, rut, {{"xyrut", rut}}));
    return letters;
}

// The jj variables come from `debtor`, those added by claim from the overdue rows. With no such
// rows the former are still filled in and the latter are blank.
Report cobranzapdf(const SectionDebt& debt, QDate issued, const Debtor& debtor) {
    return claim("cobranzapdf", debt, issued, debtor.rut,
                 {{"jjrut", debtor.rut}, {"jjnom", debtor.name}, {"jjnomapo", debtor.guardian}});
}

// `debt` gives only the course and letter here; its rows and total are not used. The three totals
// run over the whole statement, paid instalments included, and saldo is summed as stored: valcuo
// 100 and 100, totpagado 100 and 0, saldo 0 and 100 print as zanual 200, zpagado 100 and zsaldito
// 100.
Report cobranzamor(const SectionDebt& debt, QDate issued, const Debtor& debtor,
                   const std::vector<Instalment>& statement) {
    std::vector<Variables> rows;
    for (const Instalment& row : statement)
        rows.push_back({{"rut", row.rut},
                        {"ano", row.ano},
                        {"unico", row.unico},
                        {"cuota", row.cuota},
                        {"cuotade", row.cuotade},
                        {"fecven", row.fecven},
                        {"valcuo", row.valcuo.display()},
                        {"pagado", row.pagado},
                        {"totpagado", row.totpagado.display()},
                        {"saldo", row.saldo.display()}});
    return {"cobranzamor",
            dated(issued, {{"kkrutalum", debtor.rut},
                           {"kknombres", debtor.name},
                           {"kknomapo", debtor.guardian},
                           {"kkcurso", debt.course},
                           {"kkletra", debt.letter},
                           {"kkkcurso", courseAndLetter(debt)},
                           {"zpagado", sumOf(statement, &Instalment::totpagado).display()},
                           {"zanual", sumOf(statement, &Instalment::valcuo).display()},
                           {"zsaldito", sumOf(statement, &Instalment::saldo).display()}}),
            {{"filas", rows}}};
}

} // namespace fichero
