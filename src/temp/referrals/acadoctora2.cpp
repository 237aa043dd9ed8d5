#include "core/years.h"
#include "temp/referrals/exams.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

// An imported date may be blank or have a time of day, so a row is found again by the date's own text.
struct ListedReferral : PendingReferral {
    QString fecingAsStored;
};

ByRut<QDate> latestChestXRays(Database& centre) {
    ByRut<QDate> dates;
    forEachExam(centre, tipexa().only({"rut", "feccon"}),
                agreementExams(years::chestXRayFollowUp) + Sql("AND codigo = ?", chestXRayCode),
                [&](const CentreExam& exam) { dates[exam.rut] = exam.feccon; });
    return dates;
}

void runProgram(BatchRun& run) {
    Database& local = run.connect(Db::local);
    const ByRut<QDate> done = latestChestXRays(run.connect(Db::centro));
    const Table<ListedReferral> list(faltan());
    const Column<ListedReferral> storedDate("fecing", &ListedReferral::fecingAsStored, LongText{});
    const Sql xRays("WHERE codigo = ?", chestXRayCode);

    // With the exam's code, which only the condition names, so that the table is held against it too.
    const Table<ListedReferral> read = list.only({"rut", "fecing", "codigo"}).plus({storedDate});

    std::vector<ListedReferral> found;
    local.forEach(read, xRays, [&](ListedReferral&& pending) {
        if (!done.contains(pending.rut) || pending.fecing > done.value(pending.rut)) return;
        pending.esta = "XX";
        found.push_back(std::move(pending));
    });
    local.updateAll(list.only({"esta"}), found, list.only({"rut"}).plus({storedDate}), xRays);
}

} // namespace

BatchProgram acadoctora2() {
    return {"acadoctora2", "Marca en la lista local faltan las radiografías de tórax ya hechas", runProgram};
}

} // namespace fichero
