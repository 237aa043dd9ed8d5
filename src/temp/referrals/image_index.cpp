/*
 * Finds the RIS exams that belong to the agreement and adds the missing ones to the portal's image
 * index. Exams are matched by patient, exam code and date, held as an ExamDay in sets.
 * markLocalCopy and markOnServer differ in where they leave the mark, but both answer in order of
 * date, which publishImages relies on.
 */
#include "temp/referrals/image_index.h"

#include "core/years.h"
#include "temp/referrals/exams.h"
#include "temp/referrals/local_tables.h"

#include <QSet>

namespace fichero {
namespace {

using ExamDay = std::pair<PatientExam, QDate>;

template <class Row>
ExamDay dayOf(const Row& row) {
    // PatientExam turns the RUT into its key, so two spellings of one RUT give the same day.
    return {{row.rut, row.codigo}, row.feccon};
}

template <class Row>
QSet<ExamDay> daysIn(Database& database, const Table<Row>& table, const Sql& where) {
    QSet<ExamDay> days;
    database.forEach(table.only({"rut", "codigo", "feccon"}), where,
                     [&](const Row& row) { days.insert(dayOf(row)); });
    return days;
}

// An exam without a RUT is nobody's: no RIS row without one is its.
QSet<ExamDay> agreementDays(Database& centre) {
    QSet<ExamDay> days = daysIn(centre, tipexa(), agreementExams(years::referralCutOver));
    days.removeIf([](const ExamDay& day) { return isEmptyRut(day.first.rut); });
    return days;
}

void forEachRisExam(Database& centre, const std::function<void(RisExam&&)>& each) {
    // The row number settles the order within a date, so the same rows come in the same order on
    // each run.
    centre.forEach(risclinica(), whereSince("feccon", years::referralCutOver) + "ORDER BY feccon, rowid",
                   each);
}

} // namespace

std::vector<RisExam> markLocalCopy(Database& centre, Database& local) {
    const QSet<ExamDay> agreed = agreementDays(centre);
    std::vector<LocalRisExam> copy;
    // Not picked by the mark: another exam's own row number may be the agreement's code.
    std::vector<RisExam> marked;
    forEachRisExam(centre, [&](RisExam&& exam) {
        if (agreed.contains(dayOf(exam))) {
            // From here on `rowid` holds the mark and no longer identifies the row in the centre's
            // table.
            exam.rowid = agreementCode;
            marked.push_back(exam);
        }
        copy.push_back({std::move(exam)});
    });
    // Emptying and refilling share a transaction, so a failed insert does not leave the copy
    // empty.
    local.transaction([&] {
        local.remove(localRisclinica());
        local.insertAll(localRisclinica(), copy);
    });
    return marked;
}

std::vector<RisExam> markOnServer(Database& centre) {
    const QString mark = "C";
    const QSet<ExamDay> agreed = agreementDays(centre);
    std::vector<RisExam> marked, newlyMarked;
    forEachRisExam(centre, [&](RisExam&& exam) {
        // Exams that already carry the mark are not written again, but they are still part of the
        // answer, whether or not the agreement has their day.
        if (exam.tipo != mark && agreed.contains(dayOf(exam))) {
            exam.tipo = mark;
            newlyMarked.push_back(exam);
        }
        if (exam.tipo == mark) marked.push_back(std::move(exam));
    });
    centre.updateAll(risclinica().only({"tipo"}), newlyMarked, risclinica().only({"rowid"}));
    return marked;
}

void publishImages(Database& portal, const std::vector<RisExam>& exams, BatchRun* counter) {
    // Also protects the front() below, which needs at least one exam.
    if (exams.empty()) return;
    portal.transaction([&] {
        portal.lock(imagenes22());
        // The first exam has the earliest date, so older index rows could match none and are not
        // read.
        QSet<ExamDay> indexed = daysIn(portal, imagenes22(), whereSince("feccon", exams.front().feccon));
        std::vector<IndexedImage> missing;
        qint64 count = 1;
        for (const RisExam& exam : exams) {
            if (counter) counter->progress("registro", ++count);
            const IndexedImage image{exam.numris,         exam.rut.trimmed(),    exam.feccon,
                                     exam.hora.trimmed(), exam.codigo.trimmed(), exam.eleccion};
            if (indexed.contains(dayOf(image))) continue;
            // Of several RIS rows with the same patient, code and date, only the first is
            // published.
            indexed.insert(dayOf(image));
            missing.push_back(image);
        }
        portal.insertAll(imagenes22(), missing);
    });
}

} // namespace fichero
