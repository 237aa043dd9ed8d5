/*
 * Drives the enrollment wizard through its real form, by keyboard and mouse, and compares the
 * database rows and messages that result. A test prepares rows, opens the form with enter, moves
 * on with turnPages and sends from the last page. The new-student edition looks the RUT up in
 * listanuevos, the returning one among stored records, and their saves leave the markers O and @.
 * Most of the later tests are about which existing rows a save may write over and which enrollment
 * id it uses, so the ids in the expectations matter as much as the values.
 */
#include "enrollment/forms/wizard_form.h"
#include "enrollment/record_store.h"
#include "start/areas/sample_people.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QAbstractButton>

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The RUT as the tables store it, with dots, hyphen and capital K. The constructor puts it in the
// list of admitted students.
const QString admittedRut = "44.172.635-K";
const QString next = "PAGINA SIGUIENTE";
const QString send = "ENVIAR Y FINALIZAR";
const QString unknown = "AVISO: RUT INGRESADO INCORRECTO.................";
const QString closed = "AVISO: PROCESO PRIMER PASO DE MATRICULA 2024 LICEO ZANDRELO CERRADO.............";
const QString finished = "AVISO: PROCESO PASO 1 MATRICULA 2024 FINALIZADO ................";

// Holds one wizard and its user at a time. The form is a member so that a test can still ask
// whether it is visible after the wizard has closed itself.
class WizardTest : public InstallationTest {
protected:
    WizardTest() {
        db().insert(listanuevos(), {admittedRut, "ALVORÁN", "BRENDAL", "EMILIA", "", "KINDER"});
        db().insertAll(tablapeso(), {{"25 KG", 2}, {"20 KG", 1}});
        db().insert(tablatalla(), {"110 CM", 1});
    }

    // A second call destroys the earlier form and replaces the user, so a reference kept from the
    // first call must not be used afterwards.
    User& start(WizardEdition edition) {
        form = std::make_unique<WizardForm>(services, edition);
        return user.emplace(*form);
    }

    // Starts the wizard and asks for access from the keyboard, as a family does.
    User& enter(WizardEdition edition, QString rut) {
        // The RUT is taken by value because it is edited here: 44.172.635-K is typed as 44172635k,
        // and the form has to put it back into its stored shape. The two Enters do what a click on
        // Genera Acceso does elsewhere.
        start(edition).type(rut.remove('.').remove('-').toLower() + "\n\n");
        return *user;
    }

    // Counts clicks, not pages: when a page refuses to turn, the click is spent and the wizard
    // stays where it was.
    void turnPages(int count) {
        for (int i = 0; i < count; ++i)
            user->click(next);
    }

    // These are clicks in the given order, not assignments, so the result depends on what was
    // ticked before.
    void tick(const QString& container, std::initializer_list<int> checks) {
        for (const int check : checks)
            user->click(QString("%1.Check%2").arg(container).arg(check));
    }

    // The number becomes the enrollment id, which is why later expectations look for 7 when none
    // is given. The course also goes into cursoalumno, beside the record that saveRecord writes.
    StudentRecord storeStudent(const QString& year, const QString& course, int number = 7) {
        const StudentRecord record = sampleRecord(number, year, course);
        saveRecord(db(), record);
        db().insert(cursoalumno(), {.rut = record.student.rutalum, .cursonuevo = course});
        return record;
    }

    void fillEveryBox();
    void expectEveryColumn(const QString& marker);

    std::unique_ptr<WizardForm> form;
    std::optional<User> user;
};
ON_BOTH_ENGINES(WizardTest);

// Mostly by Enter alone, so that this holds the order of the boxes too.
void WizardTest::fillEveryBox() {
    // The surnames are already filled in from the admitted list, so the first two Enters pass over
    // them and only the name is typed anew. Dates are typed day first: 05032019 must be stored as
    // 2019-03-05.
    EXPECT_TRUE(user->focused("Container1.Text2"));
    user->type("\n\nemilia paz\n05032019\n4\n");
    tick("Container1", {1, 2});
    user->type("\nñuñoa 12\n221\n56912345678\nninguno\nla abuela\njardín d'oro\n");
    tick("Container1", {3, 4});
    user->type(
        "peruana\napo1\napo2\napo3\n123456785\n01021980\ntía\ncalle a\n222\na@example.org\ntaller a\n223\n"
        "ta@example.org\n");
    tick("Container2", {7, 9, 10, 1, 3, 4, 5, 8});
    user->pick("Container2.Combo1", "VIUDO");
    // Runs of Enter pass over boxes that stay as they are, and the letters b, m, u and t land
    // between them. If a box changed its place in the order, a letter would turn up in another
    // column of matapoderado.
    user->type("\n\n\n\nb\n\n\nm\n\n\nu\n\n\nt");
    user->expectFitsScreen("wizard-1");
    turnPages(1);

    // Long names test the layout and the columns together. In matextras the parts are joined with
    // blanks, name first, so 30 + 1 + 20 + 1 + 20 makes 72 characters that must survive whole.
    const QString surname(20, 'm');
    user->type(surname + '\n' + surname + '\n' + QString(30, 'n') +
               "\n111111119\n02031981\n\ncalle m\n224\nm@example.org\ntaller "
               "m\n225\ntm@example.org\n\n\nchina\n\nconviviente");
    tick("Container3", {2});
    user->fill("Container4.Text1",
               "pad1\npad2\npad3\n22222222k\n03041982\n04052020\ncalle p\n226\np@example.org\n"
               "taller p\n227\ntp@example.org");
    tick("Container4", {10, 6, 7});
    user->pick("Container4.Combo1", "OTROS");
    user->expectFitsScreen("wizard-2");
    turnPages(1);

    tick("Container5", {1, 3, 5});
    // The number 123456789012 is longer than its box takes: the expected row in matotros holds the
    // first ten digits, 1234567890.
    user->fill("Container5.Text4",
               "mutual\n\n\n\nplan\nrinitis\no+\npolen\n123456789012\ne1\ntío\n229\ne2\nvecina");
    // Choosing MAMA or PAPA copies that parent's RUT, name and number from the earlier page, so
    // this only works once the second page is filled. Changing the second list to OTROS must leave
    // the father's data in place, as the expected row of matextras shows.
    user->pick("Container5.Combo1", "MAMA");
    user->pick("Container5.Combo2", "PAPA");
    user->pick("Container5.Combo2", "OTROS");
    user->fill("Container5.Text20", "333333333\nprima\n230\nr3");
    user->pick("Container7.Combo1", "20 KG");
    // The table of heights holds only 110 CM, so this also shows that a value outside the list can
    // be typed and is kept.
    user->fill("Container7.Text10", "112 cm");
    tick("Container7", {2, 4, 3, 10, 12, 18, 19, 20, 23, 25, 24});
    user->fill("Container7.Text6", "maní\nusa lentes");
    user->expectFitsScreen("wizard-3");
    turnPages(1);

    tick("Container8", {2, 4, 5, 8});
    user->expectFitsScreen("wizard-4");
}

// The marker tells which edition saved last. SELECT * ties each expectation to the number and
// order of the columns, and ElementsAre with a single row also proves that no second row was
// written.
void WizardTest::expectEveryColumn(const QString& marker) {
    const QString student = "ALVORÁN|BRENDAL|EMILIA PAZ";
    const QString m20(20, 'M');
    const QString n30(30, 'N');
    // A date left empty is stored as 1900-01-01, as the mother's second date is, while the
    // father's 04052020 becomes 2020-05-04. Text typed in small letters comes back in capitals,
    // accents included.
    const std::pair<QString, QString> expected[]{
        {"matalumno",
         "100001|2024|" + student +
             "|44.172.635-K|2019-03-05|4|F|ÑUÑOA 12|221|56912345678|NINGUNO|LA ABUELA|JARDÍN D'ORO|" +
             marker + "|NU|1900-01-01|||||0|0"},
        {"matapoderado",
         "100001|2024|APO1|APO2|APO3|12.345.678-5|1980-02-01|TÍA|CALLE A|222|A@EXAMPLE.ORG|TALLER A|223|"
         "TA@EXAMPLE.ORG|S||B||S|M|S||U||S|T|" +
             marker},
        {"matmadre",
         "100001|2024|" + m20 + '|' + m20 + '|' + n30 +
             "|11.111.111-9|1981-03-02|1900-01-01|CALLE M|224|M@EXAMPLE.ORG|TALLER M|225|TM@EXAMPLE.ORG|"
             "|S|||||||||||" +
             marker},
        {"matpadre",
         "100001|2024|PAD1|PAD2|PAD3|22.222.222-K|1982-04-03|2020-05-04|CALLE P|226|P@EXAMPLE.ORG|TALLER P|"
         "227|TP@EXAMPLE.ORG||||||||S||S|||" +
             marker},
        {"matextras", "100001|2024|" + student +
                          "|44.172.635-K|PERUANA|CHILENA|CHINA|CHILENA|VIUDO|CONVIVIENTE|OTROS|"
                          "11.111.111-9|" +
                          n30 + ' ' + m20 + ' ' + m20 +
                          "|MADRE|224|22.222.222-K|PAD3 PAD1 PAD2|PADRE|226|33.333.333-3|R3|PRIMA|230|" +
                          marker},
        {"matotros", "100001|2024|44.172.635-K|" + student +
                         "||S|12.345.678-5|APO1|APO2|APO3|||RINITIS|POLEN|O+|1234567890|E1|TÍO|229|E2|VECINA|"
                         "|S|PLAN|MUTUAL|" +
                         marker},
        {"masalum", "100001|44.172.635-K|2024|20 KG|112 CM|SI||||SI|SI|||SI|MANÍ|USA LENTES|" + marker},
        {"encuestas", "100001|2024|44.172.635-K|" + student + "||X|||X|X|X|||" + marker},
        {"familiares", "100001|2024|44.172.635-K|SI|NO|XX|SI"},
    };
    for (const auto& [table, row] : expected)
        EXPECT_THAT(rows(Sql("SELECT * FROM " + table)), ElementsAre(row));

    // What reads back as empty above is stored as the blanks that other programs find there.
    const std::pair<QString, QString> blanks[]{
        {"matalumno", "reserva1"}, {"matapoderado", "basicainc"}, {"matotros", "fonasaalum"},
        {"masalum", "doc2"},       {"encuestas", "artisvisua"},
    };
    // Reading the value would show empty text whether or not the blanks are there, so the stored
    // length is compared: two for doc2, one for the others.
    for (const auto& [table, column] : blanks)
        EXPECT_THAT(rows(Sql("SELECT " + storedLength(column) + " FROM " + table)),
                    ElementsAre(column == "doc2" ? "2" : "1"))
            << column;
}

TEST_P(WizardTest, ANewStudentsWholeRecordLandsInItsColumnsAndComesBack) {
    // As long as a school's own address may be, which the declaration ends with.
    set(schoolWebAddress,
        "https://www.liceozandrelo.cl/documentos-institucionales/reglamentos-vigentes-2024");
    start(WizardEdition::NewStudents).expectFitsScreen("wizard-0");
    enter(WizardEdition::NewStudents, admittedRut);
    fillEveryBox();
    EXPECT_EQ(user->text("Container8.Text1"), "KINDER");
    // Sending is locked until Check1 has been clicked. The second click must not stop the send
    // below.
    EXPECT_FALSE(user->enabled(send));
    user->click("Check1");
    user->click("Check1");

    expectAllOrNothing([&] { user->click(send); });
    EXPECT_THAT(messages.take(), ElementsAre(finished));
    EXPECT_FALSE(form->isVisible());
    // The id 100001 in each row is the one this first access received.
    expectEveryColumn("O");

    // The first send marked the student as done, so a second access through the same edition is
    // refused and the form closes.
    enter(WizardEdition::NewStudents, admittedRut);
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "AVISO: UD. YA REALIZO EL INGRESO DEL PRIMER PASO DE LA MATRICULA 2024................."));
    EXPECT_FALSE(form->isVisible());

    // Whatever the pre-fill missed, sending the pages untouched would now blank.
    enter(WizardEdition::ReturningStudents, admittedRut);
    EXPECT_TRUE(user->ticked("Femenino") && user->ticked("Container1.Otra") &&
                user->ticked("Container2.Chilena"));
    EXPECT_FALSE(user->enabled("Container1.Text14"));
    turnPages(3);
    expectAllOrNothing([&] { user->click(send); });
    EXPECT_THAT(messages.take(), ElementsAre(finished));
    // Same rows, same id, new marker: sending the untouched pages must change nothing else.
    expectEveryColumn("@");
}

TEST_P(WizardTest, AccessRefusalsComeInTheirOrderAndEachUsesUpAnId) {
    // An admitted row without a RUT must not let in someone who types none, which the first pass
    // of the loop tries.
    db().insert(listanuevos(), {});
    for (const char* rut : {"", "11.111.111-1"}) {
        enter(WizardEdition::NewStudents, rut);
        EXPECT_THAT(messages.take(), ElementsAre(unknown));
        // The refusal puts the user back in the RUT box with its mask emptied, ready for another
        // try.
        EXPECT_TRUE(user->focused("Container9.Text1"));
        EXPECT_EQ(user->text("Container9.Text1"), "__.___.___-_");
    }

    db().execute("UPDATE proceso SET cerrado = 'SI'");
    enter(WizardEdition::NewStudents, admittedRut);
    EXPECT_THAT(messages.take(), ElementsAre(closed));
    EXPECT_FALSE(form->isVisible());

    enter(WizardEdition::ReturningStudents, admittedRut);
    // The RUT is admitted but has no stored record, so this edition reports it as unknown and
    // then, as a message of its own, that the process is closed.
    EXPECT_THAT(messages.take(), ElementsAre(unknown, closed));

    db().execute("UPDATE listanuevos SET lohizo = 'SI'");
    enter(WizardEdition::NewStudents, admittedRut);
    // The process is still closed at this point, yet only the message about the finished step
    // appears: that check comes before the closing.
    EXPECT_THAT(messages.take(), ElementsAre(HasText("UD. YA REALIZO")));
    // Five accesses were asked for, four of them in the new-student edition, and the counter
    // stands at 100004. Refused accesses therefore leave gaps in the numbering.
    EXPECT_THAT(rows("SELECT correl FROM correl"), ElementsAre("100004"));
}

TEST_P(WizardTest, OnlyANewStudentsFirstPageIsChecked) {
    db().execute("UPDATE listanuevos SET patalum = '', matalum = '', nomalum = ''");
    // Blanks typed into the first box must count as no name at all.
    enter(WizardEdition::NewStudents, admittedRut).type("   ");
    turnPages(1);
    const QString studentName = "AVISO: DEBE INGRESAR EL NOMBRE Y APELLIDOS DEL ALUMNO.............";
    const QString guardianName = "AVISO: DEBE INGRESAR EL NOMBRE Y APELLIDOS DEL APODERADO.............";
    // One click reports all nine gaps, in the order of the boxes. Each of the three name boxes
    // complains for itself, which repeats the same text.
    EXPECT_THAT(messages.take(),
                ElementsAre(studentName, studentName, studentName,
                            "AVISO: DEBE INGRESAR LA FECHA DE NACIMIENTO DEL ALUMNO.............",
                            "AVISO: DEBE INGRESAR LA EDAD DEL ALUMNO.............", guardianName,
                            guardianName, guardianName,
                            "AVISO: DEBE INGRESAR EL RUT DEL APODERADO..........."));
    EXPECT_TRUE(user->visible("Container1"));

    // A row with little more than a RUT opens the returning edition, whose first page then turns
    // despite missing names and dates. A RUT that is filled in must still be valid: 123456789 is
    // refused, since the check digit of 12.345.678 is 5, and an empty one passes.
    db().insert(matalumno(), {.unico = 1, .ano = "2023", .rutalum = admittedRut});
    enter(WizardEdition::ReturningStudents, admittedRut).fill("Container2.Text4", "123456789");
    turnPages(1);
    EXPECT_THAT(messages.take(), ElementsAre("Error de Ingreso: Rut Incorrecto Verifique"));
    user->fill("Container2.Text4", "");
    turnPages(1);
    EXPECT_TRUE(user->visible("Container3"));

    // Taken after the access, which may itself write to the database, so that the comparison
    // covers only leaving by SALIR.
    const QStringList before = snapshot();
    user->click("SALIR");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(snapshot(), before);
}

TEST_P(WizardTest, TheSaveTouchesOnlyTheRowsThatThePrefillRead) {
    const QString rut = storeStudent("2023", "KINDER").student.rutalum;
    db().execute("UPDATE familiares SET separados = 'SI', tuicompartida = 'SI'");
    // The value RR stands for something in the row that the save must carry over, as the expected
    // row below shows.
    db().execute("UPDATE matalumno SET mat2024 = 'RR'");
    // Left by a record of its own, with blanks in front as another program typed them.
    db().execute("UPDATE masalum SET ano = NULL, unico = 5, peso = '  30 KG', talla = ' 120 CM', "
                 "obsalum1 = '  MANÍ', obsalum2 = ' USA LENTES'");
    // With no row for the father to write over, the save has to insert one.
    db().remove(matpadre());
    // These rows share the student's RUT but not the record's id. They must be neither shown in
    // the pages nor changed by the save.
    db().insert(matalumno(), {.unico = 3, .ano = "2022", .nomalum = "ANTIGUO", .rutalum = rut});
    db().insert(matotros(), {.unico = 3, .ano = "2022", .rutalum = rut, .grupoalum = "ANTIGUO"});
    db().insert(matotros(), {.unico = 9, .ano = "2023", .rutalum = rut, .grupoalum = "OTRO"});

    enter(WizardEdition::ReturningStudents, rut).fill("Container1.Text4", "nuevo");
    turnPages(2);
    // Comes from the row with id 7, not from ANTIGUO or OTRO, which belong to ids 3 and 9.
    EXPECT_EQ(user->text("Container5.Text12"), "O RH+");
    QStringList health;
    for (const char* box : {"Text9", "Text10", "Text6", "Text8"})
        health << user->text(QString("Container7.") + box);
    // The blanks in front are gone on screen, and the save then stores the values without them.
    EXPECT_EQ(health.join('|'), "30 KG|120 CM|MANÍ|USA LENTES");
    turnPages(1);
    // Last year's family situation is not this year's.
    for (const int check : {1, 2, 4, 5, 6, 7, 8, 9})
        EXPECT_FALSE(user->ticked(QString("Container8.Check%1").arg(check))) << check;
    // The returning edition sends without Check1, unlike the new-student one.
    user->click(send);

    // The record moves from 2023 to 2024 in its own row and keeps id 7, while the row of 2022
    // stays as it was.
    EXPECT_THAT(rows("SELECT unico, ano, nomalum, nulo, mat2024, cursole FROM matalumno ORDER BY unico"),
                ElementsAre("3|2022|ANTIGUO|N||", "7|2024|NUEVO|@|RR|KINDER"));
    EXPECT_THAT(rows("SELECT unico, ano, grupoalum FROM matotros ORDER BY unico"),
                ElementsAre("3|2022|ANTIGUO", "7|2024|O RH+", "9|2023|OTRO"));
    EXPECT_THAT(rows("SELECT unico, ano, nulo FROM matpadre"), ElementsAre("7|2024|@"));
    EXPECT_THAT(rows("SELECT unico, ano, peso, obsalum1 FROM masalum"), ElementsAre("7|2024|30 KG|MANÍ"));
    // The family table keeps a row for each year instead: 2023 stays as answered, and 2024 is
    // added with XX for each question left open.
    EXPECT_THAT(rows("SELECT unico, ano, separados, tuicompartida FROM familiares ORDER BY ano"),
                ElementsAre("7|2023|SI|SI", "7|2024|XX|XX"));
}

// Older writers left rows without an enrollment id: NULL, or on the embedded engine empty text. The pages
// find them by RUT, and the save must write over them, not past them.
TEST_P(WizardTest, AnEditOfARowWithoutAnIdIsSavedIntoThatRow) {
    QStringList noIds{"NULL"};
    // Empty text in the id column is tried only on SQLite, which accepts text in a column of
    // numbers.
    if (GetParam() == Engine::Sqlite) noIds << "''";
    int number = 20;
    for (const QString& noId : noIds) {
        SCOPED_TRACE(noId.toStdString());
        const QString rut = storeStudent("2024", "KINDER", ++number).student.rutalum;
        for (const QString table : {"matalumno", "matextras", "matotros", "masalum", "familiares"})
            db().execute(Sql("UPDATE " + table + " SET unico = " + noId + " WHERE rutalum = ?", rut));
        // The surveys call their RUT column rut, so they cannot share the loop above.
        db().execute(Sql("UPDATE encuestas SET unico = " + noId + " WHERE rut = ?", rut));
        // Starts from a stored NO so that the SI expected at the end can only come from this save.
        db().execute(Sql("UPDATE familiares SET separados = 'NO' WHERE rutalum = ?", rut));

        enter(WizardEdition::ReturningStudents, rut).fill("Container1.Text4", "nueva");
        turnPages(2);
        user->fill("Container5.Text10", "polen");
        user->fill("Container5.Text20", "333333333\nprima\n230\nr3");
        user->fill("Container7.Text10", "121 cm");
        tick("Container7", {2});
        turnPages(1);
        tick("Container8", {1});
        user->click(send);
        EXPECT_THAT(messages.take(), ElementsAre(finished));

        // One row each, which took a new id of its own: the family of other rows without one is not its.
        const QString id = rows(Sql("SELECT unico FROM matalumno WHERE rutalum = ?", rut)).value(0);
        EXPECT_NE(id, "0");
        // One column for each table, changed on the pages above, so a save that went to another
        // row or skipped the table would show.
        const std::pair<QString, QString> written[]{
            {"matalumno", "nomalum"}, {"matextras", "retnom3"},    {"matotros", "aleralum"},
            {"masalum", "talla"},     {"familiares", "separados"},
        };
        // Joining the rows with a comma makes a second row for the same RUT visible: the text
        // would no longer equal the single expected row.
        for (const auto& [table, column] : written)
            EXPECT_EQ(rows(Sql("SELECT unico, ano, " + column + " FROM " + table + " WHERE rutalum = ?", rut))
                          .join(','),
                      id + "|2024|" +
                          QString(column == "nomalum"    ? "NUEVA"
                                  : column == "retnom3"  ? "R3"
                                  : column == "aleralum" ? "POLEN"
                                  : column == "talla"    ? "121 CM"
                                                         : "SI"))
                << table.toStdString();
        EXPECT_THAT(rows(Sql("SELECT unico FROM encuestas WHERE rut = ?", rut)), ElementsAre(id));
    }
}

// Of a student's two rows of the year, the one with an id is the record's: the other stays nobody's.
TEST_P(WizardTest, ARowWithAnIdIsTheRecordsOverOneWithout) {
    const QString rut = storeStudent("2024", "KINDER").student.rutalum;
    db().insert(matalumno(), {.ano = "2024", .nomalum = "SIN NUMERO", .rutalum = rut});
    db().insert(matextras(), {.ano = "2024", .rutalum = rut, .alumnacio = "SIN NUMERO"});
    // Gives the two extra rows different forms of having no id: NULL here, and in matextras the 0
    // that the insert left, as the last expectation shows. Neither may win over id 7.
    db().execute("UPDATE matalumno SET unico = NULL WHERE nomalum = 'SIN NUMERO'");

    enter(WizardEdition::ReturningStudents, rut);
    EXPECT_NE(user->text("Container1.Text4"), "SIN NUMERO");
    EXPECT_NE(user->text("Container1.Text14"), "SIN NUMERO");
    user->fill("Container1.Text4", "nueva");
    turnPages(3);
    user->click(send);
    EXPECT_THAT(messages.take(), ElementsAre(finished));

    // The row without an id must come out unchanged, neither overwritten nor given the record's
    // number.
    EXPECT_THAT(rows(Sql("SELECT unico, nomalum FROM matalumno WHERE rutalum = ? ORDER BY nomalum", rut)),
                ElementsAre("7|NUEVA", "|SIN NUMERO"));
    EXPECT_THAT(rows(Sql("SELECT unico, alumnacio FROM matextras WHERE rutalum = ? ORDER BY alumnacio", rut)),
                ElementsAre("7|CHILENA", "0|SIN NUMERO"));
}

TEST_P(WizardTest, AnAdmittedRowGoneBeforeTheSendSavesNothingAndKeepsThePages) {
    enter(WizardEdition::NewStudents, admittedRut);
    // Only what the first page insists on is typed; the student's names come from the admitted
    // list.
    user->fill("Container1.Text5", "05032019\n4");
    user->fill("Container2.Text1", "apo1\napo2\napo3\n123456785");
    turnPages(3);
    user->click("Check1");
    db().remove(listanuevos()); // by another program, meanwhile

    // Taken after the row is removed, so that the only difference it could show is one made by the
    // send.
    const QStringList before = snapshot();
    user->click(send);
    // An ASSERT, because the next lines index the first message and must not run without one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "El alumno ya no está en la lista de alumnos admitidos a la matrícula 2024. No se grabó nada.");
    EXPECT_EQ(messages.shown[0].detail,
              "Consulte en el colegio antes de enviar otra vez. Lo escrito sigue en pantalla.");
    messages.shown.clear();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(form->isVisible());

    // With the row back, the same open form sends what it still holds, which proves that the pages
    // were really kept.
    db().insert(listanuevos(), {admittedRut});
    user->click(send);
    EXPECT_THAT(messages.take(), ElementsAre(finished));
    // The two tables are joined without a condition, so a single result row also means that each
    // holds exactly one row.
    EXPECT_THAT(rows("SELECT rutapo, lohizo FROM matapoderado, listanuevos"), ElementsAre("12.345.678-5|SI"));
}

// Rows that a new student's pages do not show belong to other records: the save leaves them alone and
// writes rows of its own. Rows of the wizard's year are shown, and written over, with an id or without.
TEST_P(WizardTest, ANewStudentsSaveKeepsWhatThePagesDidNotShowAndOneId) {
    // The values are written as SQL literals and serve twice, for the insert and for the
    // expectation. ownRow is what the save writes when the pages showed nothing of the stored row.
    struct Stored {
        QString table, rutColumn, columns, values, ownRow;
    };
    const Stored stored[]{
        {"matextras", "rutalum", "alumnacio", "'PERUANA'", "PERUANA"},
        {"matotros", "rutalum", "aleralum, grupoalum, emernom1", "'POLEN', 'O+', 'E1'", "||"},
        {"masalum", "rutalum", "peso", "'20 KG'", ""},
        {"encuestas", "rut", "relcato, almuerz", "'X', 'X'", "|"},
        {"familiares", "rutalum", "separados, tuicompartida", "'SI', 'NO'", "XX|XX"},
    };
    int number = 0;
    // Crosses the year of the stored rows with having an id or not. Each pass uses a RUT of its
    // own, so the passes do not see each other's rows.
    for (const auto& [year, heldId] :
         {std::pair("2023", "5"), {"2024", "5"}, {"2023", "NULL"}, {"2024", "NULL"}}) {
        SCOPED_TRACE(QString(year).append(' ').append(heldId).toStdString());
        const QString rut = sampleRut(45'000'000 + ++number);
        db().insert(listanuevos(), {rut, "ALVORÁN", "BRENDAL", "EMILIA", "", "KINDER"});
        for (const Stored& each : stored)
            db().execute(Sql(QString("INSERT INTO %1 (unico, ano, %2, %3) VALUES (%4, ?, ?, %5)")
                                 .arg(each.table, each.rutColumn, each.columns, heldId, each.values),
                             year, rut));

        enter(WizardEdition::NewStudents, rut);
        const bool shown = QString(year) == "2024";
        // The nationality is the exception: it is shown for both years. That is why matextras has
        // the same text as value and as own row, and why no older row is expected of it below.
        EXPECT_EQ(user->text("Container1.Text14"), "PERUANA");
        user->fill("Container1.Text5", "05032019\n4");
        user->fill("Container2.Text1", "apo1\napo2\napo3\n123456785");
        turnPages(2);
        EXPECT_EQ(user->text("Container5.Text10"), shown ? "POLEN" : "");
        EXPECT_EQ(user->ticked("Container7.Check21"), shown);
        turnPages(1);
        EXPECT_EQ(user->ticked("Container8.Check2"), shown);
        user->click("Check1");
        user->click(send);
        EXPECT_THAT(messages.take(), ElementsAre(finished));

        // Each pass asks for access once, so the first gets 100001, the second 100002 and so on.
        const QString id = QString::number(100'000 + number);
        EXPECT_THAT(rows(Sql("SELECT unico FROM matalumno WHERE rutalum = ?", rut)), ElementsAre(id));
        for (const Stored& each : stored) {
            const QString values = QString(each.values).remove('\'').replace(", ", "|");
            // For familiares with 2023 and id 5, the first pass expects 5|2023|SI|NO and then
            // 100001|2024|XX|XX. With 2024 the stored row itself is taken over, and only
            // 100001|2024|SI|NO remains. A NULL id reads back as empty text.
            QStringList expected{id + "|2024|" + (shown ? values : each.ownRow)};
            if (!shown && each.table != "matextras")
                expected.prepend(QString(heldId).remove("NULL") + "|2023|" + values);
            EXPECT_EQ(rows(Sql(QString("SELECT unico, ano, %1 FROM %2 WHERE %3 = ? ORDER BY ano")
                                   .arg(each.columns, each.table, each.rutColumn),
                               rut)),
                      expected)
                << each.table.toStdString();
        }
    }
}

TEST_P(WizardTest, AnAdmittedStudentWhoIsAlreadyStoredKeepsIdAndFamily) {
    const StudentRecord stored = storeStudent("2023", "KINDER");
    // The admitted row holds nothing but the RUT, so the names that the first page requires must
    // come from the stored record.
    db().insert(listanuevos(), {stored.student.rutalum});

    // Such a student may send the step again: the second time, untouched, must keep the first one's answers.
    for (const bool again : {false, true}) {
        enter(WizardEdition::NewStudents, stored.student.rutalum);
        turnPages(3);
        EXPECT_EQ(user->ticked("Container8.Check2") && user->ticked("Container8.Check5"), again);
        if (!again) tick("Container8", {2, 5});
        user->click("Check1");
        user->click(send);
        EXPECT_THAT(messages.take(), ElementsAre(finished));
    }

    // The id stays 7 instead of the new one an unknown student would get, and the marker is O
    // because the new-student edition saved it.
    EXPECT_THAT(rows("SELECT unico, ano, rutmad, nulo FROM matmadre"),
                ElementsAre("7|2024|" + stored.mother.rut + "|O"));
    EXPECT_THAT(rows("SELECT unico, ano, separados, tuicompartida FROM familiares ORDER BY ano"),
                ElementsAre("7|2023|XX|XX", "7|2024|SI|NO"));
    // A student who was already stored is not marked as done in the admitted list, which is what
    // allows the second pass above.
    EXPECT_THAT(rows("SELECT rutvale FROM listanuevos WHERE lohizo = 'SI'"), IsEmpty());
}

TEST_P(WizardTest, TheCourseOpensItsOwnSurveysAndTheStoredAnswerCanBeChanged) {
    struct Case {
        QString course, open;
        int ticked;
    };
    // The boxes that each course may use, and the one that shows the stored answer. The same
    // column relcatoanu appears as box 25 for CUARTO MEDIO but as 28 for TERCERO MEDIO. For SEXTO
    // BASICO box 25 is ticked although it cannot be used.
    const Case cases[]{{"SEXTO BASICO", "21 22 23 24", 25},
                       {"CUARTO MEDIO", "19 20 24 25 26 27", 25},
                       {"TERMINO", "", 25},
                       {"TERCERO MEDIO", "19 20 24 28 29 30", 28}};
    int number = 0;
    for (const auto& [course, open, ticked] : cases) {
        const QString rut = storeStudent("2023", course, ++number).student.rutalum;
        db().execute("UPDATE encuestas SET relcatoanu = 'X'");
        enter(WizardEdition::ReturningStudents, rut);
        QStringList enabled;
        for (int check = 19; check <= 30; ++check) {
            const QString box = QString("Container7.Check%1").arg(check);
            if (user->enabled(box)) enabled << QString::number(check);
            EXPECT_EQ(user->ticked(box), check == ticked) << course << ' ' << box;
        }
        EXPECT_EQ(enabled.join(' '), open);
    }

    // Goes on with the form of the last case, TERCERO MEDIO, whose record has id 4. Choosing
    // Historia must clear the old answer in relcatoanu as well as set relnovaanu.
    turnPages(2);
    user->click("Historia");
    turnPages(1);
    user->click(send);
    EXPECT_THAT(rows("SELECT relcatoanu, relevananu, relnovaanu FROM encuestas WHERE unico = 4"),
                ElementsAre("||X"));
}

TEST_P(WizardTest, ADoubleClickOnTheWayToTheLastPageDoesNotSend) {
    enter(WizardEdition::ReturningStudents, storeStudent("2023", "KINDER").student.rutalum);
    turnPages(2);
    const QWidget* pressed = user->find(next);
    // The place is worked out before the page turns, while the button is still laid out there, and
    // in the form's coordinates so that it can be compared afterwards.
    const QPoint pointer = pressed->mapTo(form.get(), pressed->rect().center());
    turnPages(1);

    EXPECT_TRUE(user->visible(send));
    EXPECT_NE(form->childAt(pointer), user->find(send));
}

// A family that moves on with Enter alone must not be sent back a page by it.
TEST_P(WizardTest, EnterThroughAPageTurnsItForwardAndTabStillReachesTheWayBack) {
    enter(WizardEdition::ReturningStudents, storeStudent("2023", "KINDER").student.rutalum);
    turnPages(1);
    // The Tab between the two Enters is what leads to the way back; below, Enters alone go on to
    // Container5.
    user->fill("Container4.Text16", "x\n\t\n");
    EXPECT_TRUE(user->visible("Container1"));

    turnPages(1);
    user->fill("Container4.Text16", "x\n\n\n");
    EXPECT_TRUE(user->visible("Container5"));
}

TEST_P(WizardTest, ThePagesDoNotOpenOnAFailedRead) {
    // Typed without Enter, so that the access itself happens inside the check that follows.
    start(WizardEdition::ReturningStudents).type(storeStudent("2023", "KINDER").student.rutalum);
    expectAllOrNothing([&] { user->click("Genera Acceso"); });
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_TRUE(user->visible("Container1"));
}

TEST_P(WizardTest, StationsSendingOneNewStudentAtOnceLeaveOneRecord) {
    std::vector<StudentRecord> records;
    // All six accesses are granted before anything is sent. Asked for later, they would be refused
    // once the first send had marked the student.
    for (int i = 0; i < 6; ++i)
        records.push_back(
            requestAccess(db(), WizardEdition::NewStudents, admittedRut).prefill.value().record);

    runStations(6, [&](int station, const Services& own) {
        sendRecord(own.databases[Db::colegio], WizardEdition::NewStudents, records[station]);
    });
    // A join without conditions yields one row only if each of the three tables holds exactly one.
    // The difference of 0 shows that student and mother carry the same id, so no two sends were
    // mixed.
    EXPECT_THAT(rows("SELECT a.unico - m.unico FROM matalumno a, matmadre m, familiares f"),
                ElementsAre("0"));
}

} // namespace
} // namespace fichero
