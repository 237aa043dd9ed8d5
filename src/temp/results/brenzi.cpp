#include "referrals/centre_tables.h"
#include "temp/local_tables.h"
#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

#include <map>
#include <tuple>

namespace fichero {
namespace {

template <class Exam>
auto keyOf(const Exam& exam) {
    return std::tuple(rutKey(exam.rut), exam.feccon, exam.codigo.trimmed());
}

void fillAccessionNumbers(BatchRun& run) {
    Database& centre = run.connect(Db::centro);
    const std::vector<ExamToNumber> list = localRows(run, brenzi());
    if (list.empty()) return;

    std::multimap<std::tuple<QString, QDate, QString>, ExamToNumber> waiting;
    for (const ExamToNumber& exam : list)
        waiting.emplace(keyOf(exam), exam);

    std::vector<ExamToNumber> found;
    const Sql sinceTheOldest("WHERE feccon >= ?", std::ranges::min(list, {}, &ExamToNumber::feccon).feccon);
    centre.forEach(risclinica().only({"rut", "feccon", "codigo", "numris"}), sinceTheOldest,
                   [&](const RisExam& ris) {
                       while (auto listed = waiting.extract(keyOf(ris))) {
                           listed.mapped().npeticion = ris.numris;
                           found.push_back(listed.mapped());
                       }
                   });
    run.connect(Db::local).updateAll(brenzi(), found, {"rut", "feccon", "codigo"});
}

} // namespace

BatchProgram brenziProgram() {
    return {"brenzi", "Pone en brenzi (local) el número de petición que risclinica da a cada examen",
            fillAccessionNumbers};
}

} // namespace fichero
