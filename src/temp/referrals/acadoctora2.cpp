#include "core/years.h"
#include "temp/referrals/exams.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

QHash<QString, QDate> latestChestXRays(Database& centre) {
    QHash<QString, QDate> dates;
    forEachExam(centre, tipexa().only({"rut", "feccon"}),
                agreementExams(years::chestXRayFollowUp) + Sql("AND codigo = ?", chestXRayCode),
                [&](const CentreExam& exam) { dates[exam.rut.trimmed()] = exam.feccon; });
    return dates;
}

void runProgram(BatchRun& run) {
    Database& local = run.connect(Db::local);
    const QHash<QString, QDate> done = latestChestXRays(run.connect(Db::centro));
    std::vector<PendingReferral> found;
    local.forEach(faltan(), Sql("WHERE codigo = ?", chestXRayCode), [&](PendingReferral&& pending) {
        if (!done.contains(pending.rut) || pending.fecing > done[pending.rut]) return;
        pending.esta = "XX";
        found.push_back(std::move(pending));
    });
    local.updateAll(faltan(), found, {"rut", "fecing", "codigo"});
}

} // namespace

BatchProgram acadoctora2() {
    return {"acadoctora2", "Marca en la lista local faltan las radiografías de tórax ya hechas", runProgram};
}

} // namespace fichero
