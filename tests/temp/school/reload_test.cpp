/*
 * Checks the reload of the school from the local working copies, whose names begin with "w": the
 * school's rows are erased, then students, courses, family and the other related rows are inserted
 * from the copies. Values made by add() differ by column and seed, so a row taken from the wrong
 * source shows. Other cases cover students without id or RUT, a row refused halfway, and the two
 * programs that mark students and fill in their courses.
 */
#include "loads_test.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

using testing::ElementsAre;

// The order matters: the first three are the family tables, which the reload case below tells
// apart by their index.
const QStringList related{"matapoderado", "matmadre",  "matpadre", "matotros",
                          "matextras",    "educacion", "masalum",  "encuestas"};

class ReloadTest : public LoadsTest {};
ON_BOTH_ENGINES(ReloadTest);

TEST_P(ReloadTest, EraseAndReloadLeaveExactlyWhatTheWorkingCopiesHold) {
    // Rows of 2019 that must be gone afterwards, except the one in familiares, which the erasing
    // leaves alone.
    for (const QString& table : related + QStringList{"matalumno", "cursoalumno", "familiares"})
        add(Db::colegio, table, {9, "2019", "OLD"}, 0);

    // Only the first sixteen columns of the copy are carried over; the load supplies the rest, as
    // the expected rows below spell out.
    const QString older = add(Db::local, "wmatalumno", {2, "2025", "B1"}, 1).first(16).join('|');
    const QString whole = add(Db::local, "wmatalumno", {1, "2026", "A1"}, 2).first(16).join('|');
    db(Db::local).insertAll(
        wcursoformados(),
        {{"2025", "B1", "KINDER", "C"}, {"2026", "A1", "SEXTO BASICO", "B"}, {"2026", "A1", "KINDER", "A"}});
    QHash<QString, QStringList> expected;
    for (const QString& table : related) {
        // The family is found by the id, the rest by the RUT.
        const Key key = related.indexOf(table) < 3 ? Key{1, "2026", "X1"} : Key{7, "2026", "A1"};
        add(Db::local, 'w' + table, {2, "2025", "B1"}, 3);
        // Of two rows with the same key only the first, with seed 4, is loaded. The row of 2025
        // and the one that belongs to no student stay out.
        expected[table] = add(Db::local, 'w' + table, key, 4);
        add(Db::local, 'w' + table, key, 5);
        add(Db::local, 'w' + table, {3, "2026", "NOBODY1"}, 6);
    }
    // The school's tables end in a marker that the copies lack, and the load fills it with "N".
    expected["matextras"] << "N";
    expected["masalum"] << "N";
    // The second and third values of the copy arrive in each other's place.
    expected["educacion"].swapItemsAt(1, 2);

    run("carga_masiva_borra_2025");
    run("carga_masiva_kaveno2026");

    // A1 has two courses for 2026 and gets the first, SEXTO BASICO. B1's only course is of 2025,
    // so B1 is loaded without one.
    EXPECT_THAT(all("matalumno"),
                ElementsAre(whole + "|RR|1900-01-01||SEXTO BASICO|B||1|0", older + "|RR|1900-01-01|||||1|0"));
    EXPECT_THAT(all("cursoalumno"), ElementsAre("A1|2026|SEXTO BASICO|SEXTO BASICO||B", "B1|2026||||"));
    for (const QString& table : related)
        EXPECT_THAT(all(table), ElementsAre(expected[table].join('|'))) << table;
    EXPECT_EQ(db().count(familiares()), 1);
}

// A student whom the copies hold without an id gets no family: the rows under id 0 are nobody's.
TEST_P(ReloadTest, AStudentWithoutAnIdTakesNoFamilyOfAnother) {
    add(Db::local, "wmatalumno", {0, "2026", "SIN"}, 1);
    for (const QString copy : {"wmatapoderado", "wmatmadre", "wmatpadre"})
        add(Db::local, copy, {0, "2026", "AJENO"}, 2);
    run("carga_masiva_kaveno2026");
    EXPECT_EQ(db().count(matalumno()), 1);
    for (const QString table : {"matapoderado", "matmadre", "matpadre"})
        EXPECT_THAT(all(table), testing::IsEmpty()) << table;
}

// Nor does a student whose RUT is empty or the bare mask take another's course or rows of that RUT.
TEST_P(ReloadTest, AStudentWithoutARutTakesNoCourseNorRowsOfAnother) {
    const QString mask = "  .   .   -";
    add(Db::local, "wmatalumno", {1, "2026", ""}, 1);
    add(Db::local, "wmatalumno", {2, "2026", mask}, 2);
    db(Db::local).insertAll(wcursoformados(), {{"2026", "", "KINDER", "A"}, {"2026", mask, "KINDER", "B"}});
    for (const QString copy : {"wmatotros", "wmatextras", "wmasalum", "wencuestas"}) {
        add(Db::local, copy, {7, "2026", ""}, 3);
        add(Db::local, copy, {8, "2026", mask}, 4);
    }
    run("carga_masiva_kaveno2026");

    EXPECT_THAT(rows("SELECT unico, cursole, letra FROM matalumno ORDER BY unico"),
                ElementsAre("1||", "2||"));
    // Both students are still entered in the course table, only with no course or letter.
    EXPECT_THAT(rows("SELECT cursonuevo, letra FROM cursoalumno"), ElementsAre("|", "|"));
    for (const QString table : {"matotros", "matextras", "masalum", "encuestas"})
        EXPECT_THAT(all(table), testing::IsEmpty()) << table;
}

TEST_P(ReloadTest, ARefusedRowInTheMiddleIsNamedAndLeavesTheSchoolAsItWas) {
    // R2 already has a sheet from 2019, so the index refuses a second one when the load reaches
    // that student.
    db().execute("CREATE UNIQUE INDEX one_sheet ON masalum (rutalum)");
    add(Db::colegio, "masalum", {9, "2019", "R2"}, 0);
    // With three students the refusal falls in the middle: R1's rows are already inserted by then
    // and have to be undone.
    for (const int id : {1, 2, 3})
        for (const QString copy : {"wmatalumno", "wmatpadre", "wmasalum"})
            add(Db::local, copy, {id, "2026", QString("R%1").arg(id)}, id);
    const QStringList before = snapshot();

    const Outcome outcome = runFichero(home.path(), {"lote", "carga_masiva_kaveno2026"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasText("«masalum»: rutalum «R2», ano «2026»"));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(ReloadTest, StudentsWithACourseInAnyYearAreMarkedWithoutTheSchool) {
    db(Db::local).execute(
        "INSERT INTO wmatalumno (ano, rutalum) VALUES ('2025', 'A1'), ('2026', 'A1'), ('2026', 'B1')");
    // A course of 2020 is enough to mark A1's rows of 2025 and 2026 alike; B1 has none and stays
    // unmarked.
    db(Db::local).insert(wcursoformados(), {"2020", "A1"});
    setReachable(Db::colegio, false);
    run("carga_masiva_2025_hacerpimero");
    setReachable(Db::colegio, true);
    EXPECT_THAT(rows("SELECT va FROM wmatalumno ORDER BY rowid", Db::local), ElementsAre("SI", "SI", ""));
}

TEST_P(ReloadTest, TheFeeRecordGivesEachYearItsCourse) {
    db().insertAll(matalumno(), {{.unico = 1, .ano = "2021", .rutalum = "A1"},
                                 {.unico = 2, .ano = "2022", .rutalum = "A1", .cursole = "KEPT"}});
    // Rows meet by RUT and year, not by unico: 9 is no student's id. Of A1's two records for 2021
    // the second one's course remains, trimmed to "KINDER". A1 has no record for 2022, so "KEPT"
    // stays.
    db(Db::local).insertAll(zextras(), {{.unico = 9, .ano = "2021", .rutalum = "A1", .curso = "PRE-KINDER"},
                                        {.ano = "2021", .rutalum = " A1", .curso = " KINDER"},
                                        {.ano = "2022", .rutalum = "B1", .curso = "KINDER"}});
    run("aaacorpo");
    EXPECT_THAT(rows("SELECT cursole FROM matalumno ORDER BY unico"), ElementsAre("KINDER", "KEPT"));
}

} // namespace
} // namespace fichero
