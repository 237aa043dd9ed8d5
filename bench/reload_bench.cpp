/*
 * Measures a reload of 20,000 students from the local copies of ten school tables. The constructor
 * multiplies one sample row of each copy. The test reloads once in a separate process for time and
 * memory, and once through runBatchProgram() to count statements.
 */
#include "bench.h"
#include "start/setup.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

constexpr qint64 students = 20'000;
// Has to equal the number of layouts multiplied in the constructor, since the figure per 20 rows
// is computed from it.
constexpr int tables = 10;

class ReloadBench : public InstallationTest {
protected:
    ReloadBench() : InstallationTest({Db::colegio, Db::local}) {
        fillSampleIfEmpty(services, Db::local);
        for (const TableLayout& copy :
             std::vector<TableLayout>{wmatalumno(), wmatapoderado(), wmatmadre(), wmatpadre(), wmatotros(),
                                      wmatextras(), weducacion(), wmasalum(), wencuestas(), wcursoformados()})
            multiply(copy);
    }

    // Replaces the sample's rows with copies of the last one, each of another student.
    void multiply(const TableLayout& copy) {
        // With rowids running from 1, the count is also the rowid of the last sample row. That row
        // is the model for the copies, and all rowids up to it are removed afterwards.
        const qint64 samples = db(Db::local).count(copy);
        QStringList values = copy.columnNames();
        // The identifying columns take the counter n in place of their own name in the SELECT, so
        // each copy gets values 1 to 20,000 there and keeps the model's values elsewhere.
        for (QString& value : values)
            if (value == "unico" || value == "rutalum" || value == "rut") value = "n";
        db(Db::local).execute(
            Sql(QString("WITH RECURSIVE ids(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM ids WHERE n < ?) "
                        "INSERT INTO %1 SELECT %2 FROM ids, %1 WHERE %1.rowid = ?")
                    .arg(copy.name, values.join(", ")),
                students, samples));
        db(Db::local).remove(copy, Sql("WHERE rowid <= ?", samples));
    }
};
OVER_ODBC(ReloadBench);

TEST_P(ReloadBench, TwentyThousandStudents) {
    double megabytes = 0;
    figure("reload of 20,000 students",
           secondsOf([&] { megabytes = peakMegabytesOf(home.path(), "carga_masiva_kaveno2026"); }), "s");
    figure("its peak memory", megabytes, "MB", 400);

    ASSERT_EQ(runBatchProgram("carga_masiva_borra_2025"), 0);
    const auto sent = statementsOf([&] { EXPECT_EQ(runBatchProgram("carga_masiva_kaveno2026"), 0); }).size();
    ASSERT_EQ(db().count(encuestas()), students);
    // The reload covers 20,000 × 10 = 200,000 rows, so the target of 1 allows 10,000 statements.
    figure("its statements for every 20 rows", 20.0 * static_cast<double>(sent) / (students * tables), "", 1);
}

} // namespace
} // namespace fichero
