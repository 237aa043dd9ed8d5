#include "core/years.h"
#include "platform/dbf_file.h"
#include "referrals/centre_tables.h"
#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

struct Figures {
    qint64 exams = 0, patients = 0, pesos = 0;
};

// By insurer code. The server adds them up, so that years of exams do not travel.
QHash<qint64, Figures> figuresOf(Database& centre, QDate month) {
    const Sql query("SELECT codisa, COUNT(*), COUNT(DISTINCT rut), SUM(apagar) FROM " + tipexa().name +
                        " WHERE feccon >= ? AND feccon < ? AND codisa IS NOT NULL GROUP BY codisa",
                    month, month.addMonths(1));
    QHash<qint64, Figures> figures;
    centre.forEachRow(query, [&](const ResultRow& row) {
        figures[row.number(0)] = {row.number(1), row.number(2), row.decimal(3).toWhole()};
    });
    return figures;
}

std::vector<InsurerMonth> statistics(BatchRun& run) {
    Database& centre = run.connect(Db::centro);
    std::map<QDate, QHash<qint64, Figures>> months;
    for (QDate month(years::statisticsFrom, 1, 1); month.year() <= years::statisticsTo;
         month = month.addMonths(1)) {
        run.progress("Meses", std::ssize(months) + 1);
        months[month] = figuresOf(centre, month);
    }

    std::vector<InsurerMonth> rows;
    for (const Insurer& insurer : centre.select(isapre(), "ORDER BY codisa"))
        for (const auto& [month, figures] : months) {
            const auto [exams, patients, pesos] = figures.value(insurer.codisa);
            rows.push_back({QString::number(month.year()), month.month(), insurer.codisa, insurer.nomisa,
                            exams, patients, pesos});
        }
    return rows;
}

void report(BatchRun& run) {
    Database& local = run.connect(Db::local);
    const std::vector<InsurerMonth> rows = statistics(run);
    local.transaction([&] {
        local.remove(okey());
        local.insertAll(okey(), rows);
    });
    writeDbf(run.installation.path("hola.dbf"), okey(), rows, run.clock.today());
}

} // namespace

BatchProgram informe_top_zorvela() {
    return {
        "informe_top_zorvela",
        QString("Rehace okey (local) y hola.dbf: exámenes, pacientes y pesos por isapre y mes, de %1 a %2")
            .arg(years::statisticsFrom)
            .arg(years::statisticsTo),
        report};
}

} // namespace fichero
