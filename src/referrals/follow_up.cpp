/*
 * Reads a clinic's referrals for a filter, marks the patients on whom the centre has left an
 * observation, and writes the result to a workbook. One condition serves both the list and the
 * search for observations, so the two cover the same referrals. cellsOf() fixes the order of the
 * columns for the screen and the workbook alike.
 */
#include "referrals/follow_up.h"

#include "platform/workbook.h"
#include "referrals/codes.h"

#include <QDir>

namespace fichero {
namespace {

Sql conditionOf(const FollowUpFilter& filter) {
    Sql where("WHERE cesfam = ? AND estado = ? AND fecing >= ? AND fecing <= ?", filter.clinic, filter.state,
              filter.from, filter.to);
    // A blank code adds no condition, so exams of every kind are listed.
    if (!filter.examCode.isEmpty()) where += Sql("AND codigo = ?", filter.examCode);
    return where;
}

// Only a patient's first observation counts, since that is the one that can be opened.
ByRut<bool> observedPatients(Database& portal, const Sql& referrals) {
    ByRut<bool> observed;
    // One query for the whole list, with the referrals as a subquery, instead of one query for
    // each patient.
    portal.forEach(controlobs11().only({"rut", "obs"}),
                   Sql("WHERE") + rutAmong("rut", "rut", Sql("FROM polis") + referrals),
                   [&](Observation&& row) {
                       // The first row settles it even when its text is blank: a blank row
                       // followed by a filled one leaves the patient unmarked.
                       if (!observed.contains(row.rut))
                           observed.insert(row.rut, !row.obs.trimmed().isEmpty());
                   });
    return observed;
}

} // namespace

std::vector<FollowUpLine> followUpList(Database& portal, const FollowUpFilter& filter) {
    // A member that cellsOf() is to show must have its column here.
    static const auto listed = Table<FollowUpLine>(polis()).only(
        {"rut", "paterno", "materno", "nombres", "fecnac", "edad", "telefono", "celular", "examen", "fecing",
         "prioridad", "nomprof", "estado"});
    const Sql where = conditionOf(filter);
    auto lines = portal.select(listed, where + "ORDER BY paterno, materno, nombres");

    // The centre's calls are about the appointment: once the exam is done they no longer matter.
    if (filter.state == states::performed || filter.state == states::reported) return lines;
    const ByRut<bool> observed = observedPatients(portal, where);
    for (FollowUpLine& line : lines)
        line.observed = observed.value(line.rut);
    return lines;
}

// The order is a contract: the headings in exportFollowUp() and those of the list's window match
// these fourteen values by position, so a change here must be made in all three.
std::vector<Value> cellsOf(const FollowUpLine& line) {
    return {line.rut.trimmed(),
            line.paterno.trimmed(),
            line.materno.trimmed(),
            line.nombres.trimmed(),
            line.fecnac,
            line.edad,
            QString(line.observed ? "CON OBSERVACION" : ""),
            line.telefono.trimmed(),
            line.celular.trimmed(),
            line.examen.trimmed().left(100),
            line.fecing,
            line.prioridad.trimmed(),
            line.nomprof.trimmed(),
            line.estado.trimmed()};
}

QString exportFollowUp(const std::vector<FollowUpLine>& lines, const QString& folder, const QDateTime& now) {
    std::vector<WorkbookRow> rows(lines.size());
    std::ranges::transform(lines, rows.begin(), cellsOf);
    // "inf" and twelve digits, from the day down to the minute.
    const QString name = "inf" + now.toString("ddMMyyyyHHmm");
    writeWorkbook(QDir(folder).filePath(name + ".xls"),
                  {"rut", "pat", "mat", "nom", "fecnac", "edad", "obs", "telefono", "celular", "examen",
                   "fecing", "prioridad", "nomprof", "estado"},
                  rows);
    return name;
}

} // namespace fichero
