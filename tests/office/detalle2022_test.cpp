/*
 * Drives the Detalle2022 form with keys and clicks on both database engines and checks the
 * messages, the controls and the stored rows that result. The fixture holds one student known only
 * from 2021 and one of 2022, so a test starts either a new record of the year or an update. A
 * typical path picks the student or types a RUT, fills what is missing, presses "GRABA", leaves
 * the payment form and then queries the tables. The id counter stands at 700, so 701 in an
 * expectation means the first id drawn. The tests at the end call saveOfficeRecord without a form.
 */
#include "enrollment/record_store.h"
#include "office/forms/detalle2022.h"
#include "office/office_record.h"
#include "office/tables.h"
#include "start/areas/sample_people.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Messages are compared whole, as title, colon and text, so the dots and the spelling must equal
// the form's character by character.
const QString saved = "Aviso: Datos grabados correctamente....";
const QString wrongRut = "Error de Ingreso: Rut Incorrecto Verifique";
const QString reviewOtherData =
    "Aviso: Debe ingresar a los otros antecedentes de alumno y revisar los datos si estan correctos...";
// A prefix: tests append the rest, as in "la Nacionalidad del Alumno...".
const QString mustEnter = "Aviso: Debe ingresar obligatoriamente ";
// What the masked RUT box reads while it is empty. A cleared form is therefore compared with this
// text and not with an empty one.
const QString noRut = "__.___.___-_";

// Controls are addressed as container and name, since one name recurs: Text3 is found in
// Container2, Container3 and Container4, and stands for another person in each.
const QString studentRut = "Container1.Text1";
const QString studentNames = "Container1.Text4";
const QString guardianNames = "Container2.Text3";
const QString motherNames = "Container3.Text3";
const QString fatherNames = "Container4.Text3";

// The keys that type the RUT of a sample student.
QString keysOf(int number) {
    // The box supplies the punctuation, so what is left to type is the eight digits of the number
    // and the check digit. The base of 40'000'000 is the one sampleRecord uses, which is why
    // keysOf(1) finds the student of sampleRecord(1).
    return sampleRut(40'000'000 + number).remove('.').remove('-');
}

// The constructor body runs after the members are built, so the form already exists when the two
// records are stored: it has to read them when a student is picked or typed, not when it opens.
class Detalle2022Test : public InstallationTest {
protected:
    // With the counter at 700 a test can tell a new id (701, 702 and so on) from the ids 1 and 2
    // of the stored students, and can see from a counter still at 700 that none was drawn.
    Detalle2022Test() {
        saveRecord(db(), lastYears);
        saveRecord(db(), thisYears);
        db().execute("UPDATE correlavanza SET correlavanza = 700");
    }

    // The two Enters after the text end in a chosen student and a closed picker, so callers can
    // read the form at once. The text has to match the wanted student alone, as a whole RUT does.
    void search(const QString& text) {
        user.inModal([&] { user.click("Busca Alumnos Antiguos"); },
                     [&](User& picker) { picker.type(text + "\n\n"); });
    }

    // The Tab matters: leaving the box is what makes the form check the RUT and look the student
    // up.
    void typeNewRut(const QString& keys) {
        user.click("Alumno Nuevo");
        user.type(keys + '\t');
    }

    // A visit is enough, with nothing changed. Without it the save of a new record, or of one
    // carried over from 2021, is refused with reviewOtherData; a record already of 2022 is saved
    // without it.
    void reviewOther() {
        user.click("OTROS ANTECEDENTES DEL ALUMNO");
        user.click("Cierra Ventana");
    }

    // Presses "GRABA" and leaves the payment form that follows.
    void saveAndLeavePayment() {
        user.inModal([&] { user.click("GRABA"); }, [](User& payment) { payment.click("Salir"); });
    }

    // Student 1 exists only in 2021 and student 2 only in 2022. Saving the first must add rows,
    // saving the second must change those that are there.
    const StudentRecord lastYears = sampleRecord(1, "2021", "QUINTO BASICO");
    const StudentRecord thisYears = sampleRecord(2, "2022", "KINDER");
    // Declared before user, which is built on it and must be destroyed first.
    Detalle2022 form{services, "11.111.111-1"};
    User user{form};
};
ON_BOTH_ENGINES(Detalle2022Test);

TEST_P(Detalle2022Test, CarriesLastYearsStudentIntoANewRecord) {
    const QStringList before = snapshot();
    // The student comes with last year's data, here seen in the father's names, and the cursor
    // goes on to the box after those that the search filled.
    search(keysOf(1));
    EXPECT_TRUE(user.focused("Container1.Text5"));
    EXPECT_EQ(user.text(fatherNames), lastYears.father.nombres);

    user.click("GRABA");
    // One press reports everything that is missing, in the order of the form, instead of stopping
    // at the first refusal. ElementsAre checks that order too.
    EXPECT_THAT(messages.take(),
                ElementsAre(reviewOtherData, mustEnter + "la Nacionalidad del Alumno...",
                            mustEnter + "la Nacionalidad del Apoderado...",
                            mustEnter + "la Nacionalidad de la Mama...",
                            mustEnter + "la Nacionalidad del Papa...",
                            mustEnter + "Estado Civil del Apoderado...",
                            mustEnter + "Estado Civil de la Mama...", mustEnter + "Estado Cvil del Papa..."));
    // A refused save leaves the whole database as it was, the id counter included.
    EXPECT_EQ(snapshot(), before);

    for (const QString panel : {"Container1", "Container2", "Container3"})
        user.click(panel + ".Chilena");
    // "Otra" takes the cursor to a box for the nationality, so the text is typed without a click
    // in between. It is stored in capitals, as PERUANA.
    user.click("Container4.Otra");
    user.type("peruana");
    // Two civil states are picked from the lists and the father's is typed. All three must reach
    // matextras in the same form, the typed one in capitals.
    user.pick("Container2.Combo1", "CASADO");
    user.pick("Container3.Combo1", "VIUDO");
    user.fill("Container4.Text18", "conviviente");
    user.expectFitsScreen("detalle2022");
    user.click("OTROS ANTECEDENTES DEL ALUMNO");
    // The leading space is deliberate input: the row must hold MANÍ, trimmed and in capitals.
    user.fill("Container5.Text10", " maní");
    user.expectFitsScreen("detalle2022-otros");
    user.click("Cierra Ventana");
    saveAndLeavePayment();

    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // A successful save empties the form for the next student.
    EXPECT_EQ(user.text(studentRut), noRut);
    // Each of the six tables must gain exactly one row, under one shared id. A table left out, or
    // a second id drawn within the save, would show here.
    for (const QString table : {"matalumno", "matapoderado", "matmadre", "matpadre", "matotros", "matextras"})
        EXPECT_THAT(rows(Sql("SELECT unico, ano, nulo FROM " + table + " ORDER BY unico")),
                    ElementsAre("1|2021|N", "2|2022|N", "701|2022|N"))
            << table;
    EXPECT_THAT(rows("SELECT alumnacio, papanacio, apocivil, mamacivil, papacivil, retrut1 FROM matextras "
                     "WHERE unico = 701"),
                ElementsAre("CHILENA|PERUANA|CASADO|VIUDO|CONVIVIENTE|"));
    // Only the allergy was typed. The blood group and the guardian's RUT come from the 2021
    // record, and so prove that the untouched data was carried over.
    EXPECT_THAT(rows("SELECT aleralum, grupoalum, rutapo FROM matotros WHERE unico = 701"),
                ElementsAre("MANÍ|O RH+|" + lastYears.guardian.rut));
    // Carrying a student over copies and does not move: the lines of 2021 are the same before and
    // after.
    EXPECT_THAT(snapshot().filter("|2021|"), testing::ContainerEq(before.filter("|2021|")));
}

TEST_P(Detalle2022Test, UpdatesTheYearsRecordAndAddsTheRowThatItLacks) {
    // Values that the form does not show are planted here. The update must find the row in spite
    // of its '@' and must leave both nulo and mat2024 as they are.
    db().execute("UPDATE matalumno SET nulo = '@', mat2024 = 'SI' WHERE unico = 2");
    // After the save basicacon and basicainc come back blank while mediacon keeps its S. The next
    // statement sets up the same for fonasaalum and isaprealum, beside fonasaapo.
    db().execute("UPDATE matpadre SET basicainc = 'S' WHERE unico = 2");
    db().execute("UPDATE matotros SET isaprealum = 'S' WHERE unico = 2");
    // With the mother's row gone, one save has to update some tables and insert into another. The
    // inserted row takes the record's id 2 and the mark N.
    db().execute("DELETE FROM matmadre WHERE unico = 2");

    typeNewRut(keysOf(2));
    user.fill(studentNames, "gaspar");
    // Returning to the RUT box must not read the record again, which would lose the name just
    // typed: GASPAR is still what gets stored.
    user.click(studentRut);
    user.fill(motherNames, "inés");
    saveAndLeavePayment();

    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(rows("SELECT unico, nomalum, nulo, mat2024, cursole FROM matalumno WHERE ano = '2022'"),
                ElementsAre("2|GASPAR|@|SI|KINDER"));
    EXPECT_THAT(rows("SELECT unico, nommad, nulo FROM matmadre WHERE ano = '2022'"), ElementsAre("2|INÉS|N"));
    EXPECT_THAT(rows("SELECT basicacon, basicainc, mediacon FROM matpadre WHERE unico = 2"),
                ElementsAre("||S"));
    EXPECT_THAT(rows("SELECT fonasaalum, isaprealum, fonasaapo FROM matotros WHERE unico = 2"),
                ElementsAre("||S"));
    // Flags that say nothing are stored as one blank each, as the wizard stores an unticked one.
    EXPECT_THAT(rows(Sql("SELECT " + storedLength("basicacon") + ", " + storedLength("basicainc") +
                         " FROM matpadre WHERE unico = 2")),
                ElementsAre("1|1"));
    // rows() shows a lone blank as nothing, so the lengths are queried separately to tell one
    // blank from an empty text.
    EXPECT_THAT(rows(Sql("SELECT " + storedLength("fonasaalum") + ", " + storedLength("isaprealum") +
                         " FROM matotros WHERE unico = 2")),
                ElementsAre("1|1"));
    // An update keeps the record's id and draws no number.
    EXPECT_THAT(rows("SELECT * FROM correlavanza"), ElementsAre("700"));
    // The form is back in its initial state, in which a RUT can be typed after "Alumno Nuevo" has
    // been pressed.
    EXPECT_TRUE(user.find<QLineEdit>(studentRut)->isReadOnly());
}

// Older writers left students without an enrollment id: NULL, or on the embedded engine empty text.
TEST_P(Detalle2022Test, AStudentWithoutAnIdIsWrittenOverOnceAndTakesAnId) {
    const QString noId = GetParam() == Engine::Sqlite ? "''" : "NULL";
    // The student keeps its row of 2022 but loses the id, so the RUT is all by which the save can
    // find that row. One row in the result means it was written over and not doubled.
    db().execute(Sql("UPDATE matalumno SET unico = " + noId + " WHERE ano = '2022'"));
    typeNewRut(keysOf(2));
    user.fill(studentNames, "gaspar");
    reviewOther();
    saveAndLeavePayment();

    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(rows("SELECT unico, nomalum FROM matalumno WHERE ano = '2022'"), ElementsAre("701|GASPAR"));
}

// A record without an id takes the one that its student holds in another year, or else a new one, and the
// year's rows of the student that have none come with it. Of two rows of the year, the one with an id is the
// record's, and the other stays nobody's.
TEST_P(Detalle2022Test, ARecordWithoutAnIdTakesItsStudentsIdAndItsOwnRows) {
    // heldElsewhere adds a row of 2023 under id 777; withoutId strips the id from the rows of
    // 2022. If neither is set, a second row of 2022 without an id stands beside the numbered one.
    struct Case {
        int student;
        bool heldElsewhere, withoutId;
        QString id;
    };
    // Student 3 takes 777 from its other year. Student 4 has no id anywhere, so it draws 701,
    // which also shows that student 3 drew none. Student 5 keeps its own 5.
    const Case cases[]{{3, true, true, "777"}, {4, false, true, "701"}, {5, false, false, "5"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.student);
        const StudentRecord stored = sampleRecord(each.student, "2022", "KINDER");
        saveRecord(db(), stored);
        const QString& rut = stored.student.rutalum;
        Student another = stored.student;
        if (each.heldElsewhere) {
            another.unico = 777;
            another.ano = "2023";
        } else if (!each.withoutId) {
            another.nomalum = "SIN NUMERO";
        }
        if (each.heldElsewhere || !each.withoutId) db().insert(matalumno(), another);
        // The name SIN NUMERO is what singles out the second row, which otherwise equals the
        // first, so that it alone loses its id.
        if (!each.withoutId) db().execute("UPDATE matalumno SET unico = NULL WHERE nomalum = 'SIN NUMERO'");
        // These rows carry the RUT and can be found by it when the id is gone. The guardian's row
        // keeps its old number, so the save has to provide one under the id that the record ends
        // up with.
        if (each.withoutId)
            for (const QString table : {"matalumno", "matextras", "matotros"})
                db().execute(
                    Sql("UPDATE " + table + " SET unico = NULL WHERE ano = '2022' AND rutalum = ?", rut));

        typeNewRut(keysOf(each.student));
        // For student 5 this tells which of the two rows was read: the numbered one, not SIN
        // NUMERO.
        EXPECT_EQ(user.text(studentNames), stored.student.nomalum);
        reviewOther();
        EXPECT_EQ(user.text("Container5.Text12"), "O RH+");
        user.fill(studentNames, "gaspar");
        saveAndLeavePayment();
        EXPECT_THAT(messages.take(), ElementsAre(saved));

        QStringList students{each.id + "|GASPAR"};
        if (!each.withoutId) students << "|SIN NUMERO";
        EXPECT_EQ(
            rows(Sql(
                "SELECT unico, nomalum FROM matalumno WHERE ano = '2022' AND rutalum = ? ORDER BY nomalum",
                rut)),
            students);
        // Counts rows under the final id together with rows that have none. A single result means
        // that the old row was taken over: neither left behind without an id nor joined by a
        // second one.
        for (const QString table : {"matextras", "matotros", "matapoderado"})
            EXPECT_THAT(rows(Sql("SELECT unico FROM " + table +
                                     " WHERE ano = '2022' AND (unico = ? OR unico = 0 OR unico IS NULL)",
                                 each.id.toLongLong())),
                        ElementsAre(each.id))
                << table;
    }
}

// A student known only from the year before gets a new record of the year, which takes the student's rows of
// the year that hold no id, as they were shown: rows without an id of other years stay other records'.
TEST_P(Detalle2022Test, ANewRecordOfTheYearTakesTheYearsOwnRowsWithoutAnId) {
    const QString& rut = lastYears.student.rutalum;
    // A copy of the 2021 extras with another year, no id and another name to collect the student.
    // The name tells on screen and in the table which of the two rows was used.
    RecordExtras extras = lastYears.extras;
    extras.unico = 0;
    extras.ano = "2022";
    extras.pickUp[0].name = "RETIRA EN 2022";
    db().insert(matextras(), extras);
    // The 2019 rows are decoys: same RUT and no id either, but another year. They must still hold
    // 0 at the end.
    db().insertAll(matotros(), {{.ano = "2022", .rutalum = rut, .grupoalum = "B RH-"},
                                {.ano = "2019", .rutalum = rut, .grupoalum = "AB RH+"}});
    db().insertAll(masalum(), {{.rutalum = rut, .ano = "2022", .peso = "22 KG"},
                               {.rutalum = rut, .ano = "2019", .peso = "19 KG"}});
    // Both ways of having no id are covered: NULL here, and 0 in matextras and masalum.
    db().execute("UPDATE matotros SET unico = NULL WHERE ano = '2022'");

    search(keysOf(1));
    // The student was found through 2021, yet the other data shown is that of the 2022 rows, since
    // these are the rows the save will take over.
    EXPECT_EQ(user.text("Container5.Text8"), "RETIRA EN 2022");
    EXPECT_EQ(user.text("Container5.Text12"), "B RH-");
    for (const QString panel : {"Container2", "Container3", "Container4"})
        user.click(panel + ".Chilena");
    user.click("OTROS ANTECEDENTES DEL ALUMNO");
    user.fill("Container5.Text12", "b rh+");
    user.click("Cierra Ventana");
    saveAndLeavePayment();
    EXPECT_THAT(messages.take(), ElementsAre(saved));

    const auto ofStudent = [&](const QString& columns, const QString& table) {
        return rows(Sql("SELECT " + columns + " FROM " + table + " WHERE rutalum = ? ORDER BY ano", rut));
    };
    // The row of 2021 stays under id 1 and the row of 2022 moves to 701. Had the save inserted a
    // row instead, 2022 would appear twice.
    EXPECT_THAT(ofStudent("unico, ano, retnom1", "matextras"),
                ElementsAre("1|2021|" + lastYears.extras.pickUp[0].name, "701|2022|RETIRA EN 2022"));
    EXPECT_THAT(ofStudent("unico, ano, grupoalum", "matotros"),
                ElementsAre("0|2019|AB RH+", "1|2021|O RH+", "701|2022|B RH+"));
    EXPECT_THAT(ofStudent("unico, ano, peso", "masalum"),
                ElementsAre("0|2019|19 KG", "1|2021|", "701|2022|22 KG"));
}

// A student known only from the year before, whose rows of that year hold no id, brings that year's other
// data as one under an id does; the save writes them into the year and leaves the year before's rows as they
// were. Rows without an id of other students, and those whose RUT is missing, are nobody's.
TEST_P(Detalle2022Test, AStudentOfTheYearBeforeBringsItsOtherDataWithOrWithoutAnId) {
    struct Case {
        int student;
        QString id; // that the student's rows of the year before hold
    };
    // The id goes into the SQL text as it stands, which is how NULL and the quoted empty text can
    // be given. Case 777 is the ordinary one, against which the rows without an id are measured.
    std::vector<Case> cases{{3, "NULL"}, {4, "0"}, {5, "777"}};
    if (GetParam() == Engine::Sqlite) cases.push_back({6, "''"});
    // All students are stored before the first is searched, so each one is looked up while rows
    // without an id of others lie beside its own.
    for (const Case& each : cases) {
        saveRecord(db(), sampleRecord(each.student, "2021", "QUINTO BASICO"));
        for (const QString table :
             {"matalumno", "matapoderado", "matmadre", "matpadre", "matotros", "matextras"})
            db().execute(Sql("UPDATE " + table + " SET unico = " + each.id + " WHERE unico = ?",
                             qint64(each.student)));
    }
    // A student row and other data with neither id nor RUT. A lookup that joined empty to empty
    // would bring POLEN or CONTACTO AJENO into somebody's form.
    db().insert(matalumno(), {.ano = "2021", .nomalum = "OTRA FAMILIA"});
    OtherData anotherFamilys{.ano = "2021", .aleralum = "POLEN", .grupoalum = "AB RH-"};
    anotherFamilys.emergency[0] = {.phone = 955'000'000, .name = "CONTACTO AJENO", .relationship = "TIO"};
    db().insert(matotros(), anotherFamilys);
    db().execute("UPDATE matotros SET unico = NULL WHERE grupoalum = 'AB RH-'");

    // Follows the counter in the database. Each case is a new record of 2022 and draws one id, 701
    // for the first and 702 for the second; even the student with 777 in 2021 gets a new one.
    qint64 drawn = 700;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id.toStdString());
        const OtherData earlier = sampleRecord(each.student, "2021", "QUINTO BASICO").other;
        const QString& rut = earlier.rutalum;
        const Sql earlierRows = Sql("SELECT * FROM matotros WHERE ano = '2021' AND rutalum = ?", rut);
        // The lines of matalumno and matotros that do not mention this student's RUT. Other tables
        // are left out because a save rightly changes them.
        const auto others = [&] {
            QStringList lines = snapshot();
            lines.removeIf([&](const QString& line) {
                return line.contains(rut) || !(line.contains(".matalumno: ") || line.contains(".matotros: "));
            });
            return lines;
        };
        // Taken afresh for each student, because the cases before have added rows of 2022.
        const QStringList earlierBefore = rows(earlierRows);
        const QStringList othersBefore = others();

        search(keysOf(each.student));
        user.click("OTROS ANTECEDENTES DEL ALUMNO");
        EXPECT_EQ(user.text("Container5.Text12"), "O RH+");
        EXPECT_EQ(user.text("Container5.Text13"), earlier.emergency[0].name);
        EXPECT_TRUE(user.ticked("Container5.Check4"));
        // A value that 2021 does not have: it must appear in the new row, while the earlier row,
        // compared below, must not change.
        user.fill("Container5.Text10", "maní");
        user.click("Cierra Ventana");
        for (const QString panel : {"Container1", "Container2", "Container3", "Container4"})
            user.click(panel + ".Chilena");
        for (const QString panel : {"Container2", "Container3", "Container4"})
            user.pick(panel + ".Combo1", "CASADO");
        saveAndLeavePayment();
        EXPECT_THAT(messages.take(), ElementsAre(saved));

        EXPECT_THAT(
            rows(Sql("SELECT unico, grupoalum, emerfono1, emernom1, aleralum, fonasaalum FROM matotros "
                     "WHERE ano = '2022' AND rutalum = ?",
                     rut)),
            ElementsAre(QString("%1|O RH+|%2|%3|MANÍ|S")
                            .arg(++drawn)
                            .arg(earlier.emergency[0].phone)
                            .arg(earlier.emergency[0].name)));
        EXPECT_EQ(rows(earlierRows), earlierBefore);
        EXPECT_EQ(others(), othersBefore);
    }
}

TEST_P(Detalle2022Test, AFailedSaveKeepsWhatWasTypedAndOpensNoPayment) {
    typeNewRut(keysOf(9));
    user.fill(studentNames, "león");
    user.click("Container1.Chilena");
    reviewOther();
    // A step in the middle of the save is made to fail. The click is not wrapped in inModal, as no
    // payment form may open, and exactly one message is expected.
    runFailingAt(5, [&] { user.click("GRABA"); });
    ASSERT_EQ(messages.take().size(), 1);

    // The second attempt types nothing again, so what it stores is what the form kept. The id is
    // still 701: the failed attempt used up no number.
    saveAndLeavePayment();
    EXPECT_THAT(rows("SELECT nomalum FROM matalumno WHERE unico = 701"), ElementsAre("LEÓN"));
}

TEST_P(Detalle2022Test, NothingOfOneStudentIsLeftForTheNext) {
    // On an empty form the guardian and the parents are not asked about yet; the refusals concern
    // the student and the unseen other data.
    user.click("GRABA");
    EXPECT_THAT(messages.take(), ElementsAre("Aviso: Debe ingresar los datos del Alumno....",
                                             "Aviso: Debe ingresar el nombre del alumno...", reviewOtherData,
                                             mustEnter + "la Nacionalidad del Alumno..."));
    EXPECT_FALSE(user.enabled("Container3.Text17"));

    // Student 2's other data is visited and then student 1 is picked. The visit counts for one
    // student only, so the save must ask for it again.
    search(keysOf(2));
    reviewOther();
    search(keysOf(1));
    EXPECT_EQ(user.text("Container2.Text18"), "");
    EXPECT_FALSE(user.ticked("Container1.Chilena"));
    user.click("GRABA");
    // Other refusals come as well, for data that student 1 lacks, so only the presence of this one
    // is checked.
    EXPECT_THAT(messages.take(), testing::Contains(reviewOtherData));

    // Student 2 is on record and 40'000'008 is not. Typing the second over the first is a change
    // of student, and the guardian already loaded must go.
    typeNewRut(keysOf(2));
    user.fill(studentRut, keysOf(8) + '\t');
    EXPECT_EQ(user.text(guardianNames), "");

    // Correcting a new student's RUT is no change of student.
    user.fill(studentNames, "LEÓN");
    user.fill(studentRut, keysOf(9) + '\t');
    EXPECT_EQ(user.text(studentNames), "LEÓN");

    // Empties the form and leaves the RUT box open for typing.
    user.click("OTRO ALUMNO");
    EXPECT_EQ(user.text(studentNames), "");
    EXPECT_FALSE(user.find<QLineEdit>(studentRut)->isReadOnly());
}

TEST_P(Detalle2022Test, ARowUnderAnotherIdDoesNotHideWhatWasSaved) {
    // Of two rows under other ids, the one of the greatest id, as the wizard takes.
    for (const auto& [id, nationality] : {std::pair(55, "PERUANA"), std::pair(66, "CUBANA")})
        db().insert(matextras(),
                    {.unico = id, .ano = "2022", .rutalum = sampleRut(40'000'009), .alumnacio = nationality});
    // No student has this RUT yet, but rows of 2022 hold it, and their nationality is offered as a
    // starting value.
    typeNewRut(keysOf(9));
    EXPECT_EQ(user.text("Container1.Text14"), "CUBANA");
    user.fill(studentNames, "león");
    user.click("Container1.Chilena");
    reviewOther();
    saveAndLeavePayment();

    // The save went under a new id and left the rows 55 and 66 alone. On reading back, the
    // record's own CHILENA must win over CUBANA.
    search(keysOf(9));
    EXPECT_EQ(user.text("Container1.Text14"), "CHILENA");
}

// The family stands one above the other, each as wide as the window, and the form scrolls to where Enter
// takes the cursor.
TEST_P(Detalle2022Test, EnterBringsEachMemberOfTheFamilyWholeIntoView) {
    search(keysOf(1));
    // The part of the panel that can be seen, found by cutting its rectangle with each ancestor up
    // to the form, in the panel's own coordinates. If a panel 300 high begins 40 above the visible
    // area, that area's top maps to y = 40 and 260 remain. The panel must lie inside the form, or
    // the loop would not end at it.
    const auto shown = [&](const QWidget* panel) {
        QRect part = panel->rect();
        for (const QWidget* above = panel; above != &form;) {
            above = above->parentWidget();
            part &= QRect(panel->mapFrom(above, QPoint(0, 0)), above->size());
        }
        return part;
    };
    for (const QString member : {"Container2", "Container3", "Container4"}) {
        const QWidget* panel = user.find(member);
        // Enter is pressed until the cursor is inside the panel. The limit of 60 turns a cursor
        // that never arrives into a failed assertion instead of an endless loop.
        for (int key = 0; key < 60 && !panel->isAncestorOf(form.focusWidget()); ++key)
            user.type("\n");
        ASSERT_TRUE(panel->isAncestorOf(form.focusWidget())) << member;
        EXPECT_EQ(shown(panel).height(), panel->height()) << member;
    }
}

// A click lands on the control under the pointer, even one that the edge of the family's area cuts: the area
// does not scroll under the pointer between the press and the release, and brings the control whole into view
// once the button is up.
TEST_P(Detalle2022Test, AClickOnAControlCutAtTheEdgeLandsAndThenBringsItWholeIntoView) {
    search(keysOf(1));
    const auto* area = form.findChild<QScrollArea*>();
    QScrollBar* family = area->verticalScrollBar();
    // The flag says which edge cuts the control: true for the top, false for the bottom. A check
    // box and two text boxes are tried.
    const std::pair<QString, bool> cuts[]{
        {"Container3.Chilena", true}, {motherNames, true}, {fatherNames, false}};
    for (const auto& [path, atTop] : cuts) {
        SCOPED_TRACE(path.toStdString());
        QWidget* control = user.find(path);
        const int top = control->mapTo(area->widget(), QPoint(0, 0)).y();
        const int half = control->height() / 2;
        // Scrolls so that half of the control is hidden. With top 500, height 20 and a viewport of
        // 400, the value 510 leaves the lower half at the top edge, and 500 + 10 - 400 = 110
        // leaves the upper half at the bottom edge.
        family->setValue(atTop ? top + half : top + half - area->viewport()->height());
        QApplication::processEvents();
        // A point in the half that shows: for a height of 20, y = 15 when the top is cut and y = 5
        // when the bottom is.
        const QPoint pressed(6, atTop ? half + half / 2 : half / 2);
        // Checks the setup itself. If the scroll bar had stopped at its limit, the control might
        // be whole or hidden and the rest would prove nothing.
        ASSERT_TRUE(control->visibleRegion().contains(pressed));
        ASSERT_LT(control->visibleRegion().boundingRect().height(), control->height());
        const int scrolled = family->value();

        // Mapped once, before the press, as a hand holds the mouse still. The events go to the
        // window and not to the control, so that Qt decides what lies under the pointer.
        const QPoint at = control->mapTo(&form, pressed);
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(family->value(), scrolled);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(form.focusWidget(), control);
        if (const auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_TRUE(box->isChecked());
        }
        // The scrolling into view follows the release through the event loop, which has to run
        // before the control is measured.
        QApplication::processEvents();
        EXPECT_EQ(control->visibleRegion().boundingRect().height(), control->height());
    }
}

TEST_P(Detalle2022Test, TheNextStudentBeginsAtTheTopOfTheForm) {
    const QScrollBar* family = form.findChild<QScrollArea*>()->verticalScrollBar();
    search(keysOf(2));
    // Focus by Tab scrolls the area down to the father. The assertion after it makes sure there is
    // a scroll position to be reset by the save.
    user.find(fatherNames)->setFocus(Qt::TabFocusReason);
    ASSERT_GT(family->value(), 0) << "the father is below the guardian";

    saveAndLeavePayment();
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_EQ(family->value(), 0);
}

TEST_P(Detalle2022Test, AWrongRutClearsTheFormAndAShortOneClosesIt) {
    // The check digit of 11.111.111 is 1, so the final 2 makes the RUT wrong. The form empties the
    // box and keeps the cursor there, which lets the short RUT be typed next without a click.
    typeNewRut("111111112");
    EXPECT_THAT(messages.take(), ElementsAre(wrongRut));
    EXPECT_EQ(user.text(studentRut), noRut);
    EXPECT_TRUE(user.focused(studentRut));

    user.type("1111\t");
    EXPECT_THAT(messages.take(),
                ElementsAre("Aviso: Alumno Nuevo no esta en la lista para matricula 2022.............."));
    EXPECT_FALSE(form.isVisible());
}

TEST_P(Detalle2022Test, AnUnreadRutHoldsTheCursorButNotTheExit) {
    setReachable(Db::colegio, false);
    typeNewRut(keysOf(2));
    user.click("GRABA");
    // One message comes from leaving the RUT box and one from the save: each tries to read the
    // student, and neither lets an unread one through.
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta", "no se conecta"));
    EXPECT_TRUE(user.focused(studentRut));

    user.click("Salir");
    EXPECT_FALSE(form.isVisible());
}

TEST_P(Detalle2022Test, BouncedChequesCloseTheFormButCancellingDoesNot) {
    // The row with an empty RUT must match nobody: student 2 still opens normally.
    db().insertAll(protestos(), {{""}, {lastYears.student.rutalum}});
    search(keysOf(2));
    // Cancelling the picker leaves the student who was on the form.
    user.inModal([&] { user.click("Busca Alumnos Antiguos"); },
                 [](User& picker) { picker.click("Cancelar"); });
    EXPECT_EQ(user.text(studentNames), thisYears.student.nomalum);

    // The chosen student's RUT is in protestos, so the form closes, and it does so without a
    // message.
    search(keysOf(1));
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(Detalle2022Test, ThePickerFindsEachStudentOnceByAnyWords) {
    // One RUT in two years under different first names. The picker shows the student once, with
    // the data of the later year, so NOMBRE VIEJO does not appear.
    db().insertAll(matalumno(), {{7, "2018", "ÑANDÚ", "ÁLVIZ", "NOMBRE VIEJO", "44.172.635-K"},
                                 {8, "2019", "ÑANDÚ", "ÁLVIZ", "MARÍA JOSÉ", "44.172.635-K"}});
    const QString line = "44.172.635-K|ÑANDÚ|ÁLVIZ|MARÍA JOSÉ|2019";
    // Words match in any order and whatever their accents or case, and a RUT matches in part and
    // without punctuation. The last text, with its quote, is searched for as plain text and finds
    // no one.
    const std::pair<QString, QStringList> cases[]{{"nandu", {line}},
                                                  {"josé alviz", {line}},
                                                  {"44172635k", {line}},
                                                  {"172.635-K", {line}},
                                                  {"' OR 1=1", {}}};

    user.inModal([&] { user.click("Busca Alumnos Antiguos"); },
                 [&](User& picker) {
                     // The two students of the fixture and the one added here, whose two years
                     // count once.
                     EXPECT_EQ(picker.gridRows("alumnos").size(), 3);
                     picker.expectFitsScreen("rapido50");
                     for (const auto& [text, found] : cases) {
                         picker.fill("buscar", text);
                         EXPECT_EQ(picker.gridRows("alumnos"), found) << text;
                     }
                     // The last search found nothing, so there is no row to choose and the picker
                     // stays open for the next one.
                     picker.click("Elegir");
                     picker.fill("buscar", "nandu");
                     picker.doubleClickCell("alumnos", 0, 1);
                 });
    EXPECT_EQ(user.text(studentRut), "44.172.635-K");
    EXPECT_EQ(user.text(studentNames), "MARÍA JOSÉ");
}

// Has no form and no stored students, so the rows found are those that the tests write.
class OfficeRecordTest : public InstallationTest {};
ON_BOTH_ENGINES(OfficeRecordTest);

TEST_P(OfficeRecordTest, ANewRecordAndAnUpdatedOneAreWrittenWholeOrNotAtAll) {
    StudentRecord record = sampleRecord(1, "2022", "KINDER");
    for (const QString name : {"NUEVA", "CORREGIDA"}) {
        // The three fields belong to three tables, so a save broken off halfway would leave old
        // and new names side by side.
        record.student.nomalum = record.guardian.nombres = record.extras.apocivil = name;
        expectAllOrNothing([&] { messages.attempt([&] { saveOfficeRecord(db(), record); }); });
        // The first pass inserts and the second updates. One row after both means the second found
        // the first.
        EXPECT_THAT(rows("SELECT apocivil FROM matextras"), ElementsAre(name));
    }
}

TEST_P(OfficeRecordTest, StationsSavingAtOnceShareNoIdAndDoubleNoStudent) {
    runStations(6, [](int station, const Services& own) {
        // Stations 0 to 5 give the students 0, 1, 2, 0, 1, 2, so two stations at a time compete
        // for the same student while all compete for ids. Each works on its own connection.
        saveOfficeRecord(own.databases[Db::colegio], sampleRecord(station % 3, "2022", "KINDER"));
    });
    EXPECT_THAT(rows("SELECT COUNT(*), COUNT(DISTINCT unico), COUNT(DISTINCT rutalum) FROM matalumno"),
                ElementsAre("3|3|3"));
}

} // namespace
} // namespace fichero
