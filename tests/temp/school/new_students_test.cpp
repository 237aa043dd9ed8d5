/*
 * Loads newly admitted students from the local tables nuevos2023 and nue2024 into the school's
 * listanuevos and cursoalumno, and compares the rows that come out. A case fills the local tables,
 * runs the batch programs through run(), which also expects that a failure leaves nothing behind
 * and that no message is shown, and then reads the tables back. One case goes on to look the
 * loaded students up in the wizard's form.
 */
#include "enrollment/forms/wizard_form.h"
#include "loads_test.h"
#include "support/user.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

using testing::ElementsAre;

class NewStudentsTest : public LoadsTest {};
ON_BOTH_ENGINES(NewStudentsTest);

TEST_P(NewStudentsTest, TheAdmittedGetIntoTheListAndTheCourseTable) {
    db(Db::local).execute(
        "INSERT INTO nuevos2023 VALUES (' R1 ', ' PEÑA', ' O''HARA', ' ANA ', ' KINDER', 'a@example.org')");
    db(Db::local).execute(
        "INSERT INTO nue2024 VALUES (' R2', ' SILVA DORVELA LUIS', ' B', ' b@example.org')");
    run("carganuevos");
    run("cargacursonuevos");
    run("aaaaaaecomamaria");
    // The second list holds the whole name in one field, so R2 has it in the seventh column and
    // blanks in the surname columns.
    EXPECT_THAT(all("listanuevos"),
                ElementsAre("R1|PEÑA|O'HARA|ANA|||||", "R2||||||SILVA DORVELA LUIS|B|b@example.org"));
    EXPECT_THAT(all("cursoalumno"), ElementsAre("R1||NUEVO|KINDER||"));
}

TEST_P(NewStudentsTest, ALoadedStudentGetsIntoTheWizard) {
    db(Db::local).insert(nuevos2023(), {"44.172.635-K", "ALVORÁN", "BRENDAL", "EMILIA"});
    db(Db::local).insert(nue2024(), {"11.111.111-1", "SILVA DORVELA LUIS"});
    run("carganuevos");
    run("aaaaaaecomamaria");

    // The RUT is typed without dots, dash or capital K and must still find "44.172.635-K".
    for (const auto& [typed, surname] : {std::pair("44172635k", "ALVORÁN"), std::pair("111111111", "")}) {
        WizardForm form(services, WizardEdition::NewStudents);
        const User user(form);
        user.type(QString(typed) + "\n\n");
        EXPECT_THAT(messages.take(), testing::IsEmpty());
        EXPECT_TRUE(user.visible("Container1.Text2"));
        EXPECT_EQ(user.text("Container1.Text2"), surname);
    }
}

TEST_P(NewStudentsTest, AListOfSixColumnsIsStillLoaded) {
    db().execute("DROP TABLE listanuevos");
    db().create(listanuevos().upTo("cursos"));
    db(Db::local).insert(nuevos2023(), {"R1", "A", "B", "C"});
    run("carganuevos");
    EXPECT_THAT(all("listanuevos"), ElementsAre("R1|A|B|C||"));
}

TEST_P(NewStudentsTest, ThoseWhomTheCourseTableCallsNewAreMarked) {
    // The mark comes from nuevo = "SI", not from a course called "NUEVO", and " 1A" must meet "1A"
    // in spite of its blank.
    db().insertAll(cursoalumno(), {{.rut = " 1A", .nuevo = "SI"}, {.rut = "1B", .cursoactual = "NUEVO"}});
    db(Db::local).execute("INSERT INTO uumatalumno (rutalum) VALUES ('1A'), ('1B')");
    run("aaaadalemix");
    EXPECT_THAT(rows("SELECT va FROM uumatalumno ORDER BY rowid", Db::local), ElementsAre("SI", ""));
}

} // namespace
} // namespace fichero
