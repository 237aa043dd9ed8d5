/*
 * Checks the programs that carry last year's rows, 2021, from the local archives, whose names
 * begin with "z", into the school's rows of 2022. Students come from zmatalumno, and their rows
 * are matched by RUT and year, while ids are those of the current year. Expected rows are put
 * together from the values that add() returns, so each column shows whether it came from the
 * archive, from the stored row or from the load itself. Further cases cover surveys, fathers'
 * schooling and promotion to the next course.
 */
#include "loads_test.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

using testing::ElementsAre;

class RollOverTest : public LoadsTest {};
ON_BOTH_ENGINES(RollOverTest);

TEST_P(RollOverTest, LastYearsValuesOverwriteThisYearsRowOrMakeIt) {
    struct Case {
        QString program, table;
        // The number of columns in the school's table, which fixes where the marker stands.
        int width;
        bool overwrites;
    };
    const Case cases[]{
        {"carga_extras", "matextras", 26, true},
        {"carga_masotros", "matotros", 28, true},
        {"carga_masalum", "masalum", 17, true},
        {"carga_encuestas", "encuestas", 16, false},
    };
    // BOTH1 has rows in both years, LAST1 only last year's and NEW1 only this year's. GONE1 is no
    // student of 2022, so nothing may be made for it.
    for (const Key& student :
         {Key{21, "2022", "BOTH1"}, {22, "2022", "LAST1"}, {23, "2022", "NEW1"}, {14, "2021", "GONE1"}})
        add(Db::local, "zmatalumno", student, 0);

    for (const auto& [program, table, width, overwrites] : cases) {
        SCOPED_TRACE(program.toStdString());
        const QString archive = 'z' + table;
        QStringList carried = add(Db::local, archive, {11, "2021", "BOTH1"}, 1);
        // LAST1 has two archive rows, and the first one added is used although its id, 12, is the
        // higher.
        QStringList made = add(Db::local, archive, {12, "2021", "LAST1"}, 2);
        add(Db::local, archive, {10, "2021", "LAST1"}, 3);
        add(Db::local, archive, {21, "2022", "BOTH1"}, 4);
        add(Db::local, archive, {23, "2022", "NEW1"}, 5);
        add(Db::local, archive, {14, "2021", "GONE1"}, 6);
        const QStringList earlier = add(Db::colegio, table, {1, "2021", "BOTH1"}, 7);
        const QStringList stored = add(Db::colegio, table, {2, "2022", "BOTH1"}, 8);

        run(program);

        // The stored row keeps its id and its marker; a new one takes the archive's marker, if it has one.
        carried = QStringList{"2"} + carried.mid(1, width - 2) + QStringList{stored.last()};
        // The id becomes the student's of this year, 22. The added "N" counts only where the
        // archive is one column short; otherwise first(width) cuts it off.
        made = (QStringList{"22"} + made.mid(1) + QStringList{"N"}).first(width);
        EXPECT_THAT(all(table), ElementsAre(earlier.join('|'),
                                            (overwrites ? carried : stored).join('|').replace("2021", "2022"),
                                            made.join('|').replace("2021", "2022")));
    }
}

// The copies and the school's tables may each write a RUT's "K" otherwise: the rows still meet.
TEST_P(RollOverTest, RowsMeetHoweverEachTableWritesTheK) {
    const QString capital = "40.000.000-K", small = "40.000.000-k";
    add(Db::local, "zmatalumno", {21, "2022", capital}, 0);
    // The student's "K" is a capital, while the archive's row of last year and the school's row
    // have a small one.
    const QStringList carried = add(Db::local, "zmatextras", {11, "2021", small}, 1);
    add(Db::local, "zmatextras", {21, "2022", capital}, 2);
    const QStringList stored = add(Db::colegio, "matextras", {2, "2022", small}, 3);
    run("carga_extras");
    EXPECT_THAT(all("matextras"),
                ElementsAre((QStringList{"2"} + carried.mid(1, 24) + QStringList{stored.last()})
                                .join('|')
                                .replace("2021", "2022")));

    // Twelve values from the fifteenth column on are the schooling. Only these replace the
    // father's stored values; the rest of his row stays.
    const QStringList schooling = add(Db::local, "zmatpadre", {1, "2021", small}, 9).mid(14, 12);
    add(Db::local, "zmatpadre", {2, "2022", capital}, 2);
    QStringList father = add(Db::colegio, "matpadre", {2, "2022", small}, 5);
    std::ranges::copy(schooling, father.begin() + 14);
    run("carga_todos");
    EXPECT_THAT(all("matpadre"), ElementsAre(father.join('|')));
}

TEST_P(RollOverTest, ThisYearsSurveysAreInsertedAtEveryRun) {
    add(Db::local, "zencuestas", {1, "2021", "A"}, 0);
    const QString survey = add(Db::local, "zencuestas", {2, "2022", "A"}, 1).join('|');
    // Called directly because this program announces its connection, and run() expects no message
    // at all.
    EXPECT_EQ(runBatchProgram("carga"), 0);
    EXPECT_THAT(messages.take(), ElementsAre("SI SE CONECTO EL CORIMBETA"));
    EXPECT_EQ(runBatchProgram("carga"), 0);
    // Only the survey of 2022 is taken, once per run, so two runs leave it twice.
    EXPECT_THAT(all("encuestas"), ElementsAre(survey, survey));
}

TEST_P(RollOverTest, AFathersSchoolingReachesAllHisChildrenUnlessHeHasNoRut) {
    // Added before the loop gives RUT "7" another row of 2021, so this first one is the source.
    const QStringList schooling = add(Db::local, "zmatpadre", {1, "2021", "7"}, 9).mid(14, 12);
    for (const QString rut : {"", "  .   .   -", "SIN RUT", "7"}) {
        add(Db::local, "zmatpadre", {0, "2021", rut}, 1);
        add(Db::local, "zmatpadre", {2, "2022", rut}, 2);
    }
    // Father 8 has no row of last year and father 9 none of this year, so their children's rows
    // stay as they were.
    add(Db::local, "zmatpadre", {3, "2022", "8"}, 3);
    add(Db::local, "zmatpadre", {4, "2021", "9"}, 4);

    QStringList expected;
    for (const Key& key : {Key{1, "2021", "7"},
                           {2, "2022", "7"},
                           {3, "2022", "7"},
                           {4, "2022", ""},
                           {5, "2022", "  .   .   -"},
                           {6, "2022", "8"},
                           {7, "2022", "9"},
                           {8, "2022", "SIN RUT"}}) {
        QStringList row = add(Db::colegio, "matpadre", key, 5);
        // Only children 2 and 3 change. Child 1 has the same father but belongs to 2021.
        if (key.ano == "2022" && key.rut == "7") std::ranges::copy(schooling, row.begin() + 14);
        expected << row.join('|');
    }
    run("carga_todos");
    EXPECT_EQ(all("matpadre"), expected);
}

TEST_P(RollOverTest, EachStudentIsPromotedToTheNextCourse) {
    const std::pair<QString, QString> steps[]{
        {"PRE-KINDER", "KINDER"},
        {" KINDER B", "PRIMERO BASICO"},
        {"OCTAVO BASICO", "PRIMERO MEDIO"},
        {"CUARTO MEDIO", "TERMINO"},
        {"CUARTO", ""},
    };
    add(Db::local, "zmatalumno", {1, "2021", "0"}, 0);
    add(Db::local, "zmatalumno", {1, "2022", "0"}, 0);
    // Student 0 has a course only in 2021, which does not count for 2022, so the row is made with
    // blanks.
    db(Db::local).insert(cursoformados(), {"2021", "0", "KINDER"});
    QStringList expected{"0|||||"};
    for (const auto& [course, next] : steps) {
        // The row for student 0 is already in the list, so the steps get the RUTs 1 to 5, in the
        // order in which the rows are read back.
        const QString rut = QString::number(expected.size());
        add(Db::local, "zmatalumno", {1, "2022", rut}, 0);
        // The second course row must be ignored: the first one found decides the promotion.
        db(Db::local).insertAll(cursoformados(),
                                {{"2022", rut, course, "B"}, {"2022", rut, "CUARTO BASICO", "A"}});
        // The stored course is trimmed but keeps its suffix: " KINDER B" becomes "KINDER B" and
        // leads to PRIMERO BASICO. A bare "CUARTO" matches no step and gets no next course. The
        // letter is not carried over.
        expected << rut + "||" + course.trimmed() + '|' + next + "||";
    }
    run("carga_curso");
    EXPECT_EQ(all("cursoalumno"), expected);
}

} // namespace
} // namespace fichero
