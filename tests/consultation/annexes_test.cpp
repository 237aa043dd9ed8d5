/*
 * Drives the survey window and the health sheet as a user would, then checks the stored rows, the
 * messages and the printed pages. The fixture opens a window modally for a made-up student and
 * runs the test's clicks in it. The cases cover which controls a course opens, what is saved
 * before a print, which year's row is read and written, refusals, and several stations saving at
 * once. The last test skips the windows and calls the save functions directly.
 */
#include "consultation/forms/annexes.h"
#include "consultation/health.h"
#include "consultation/surveys.h"
#include "enrollment/tables.h"
#include "start/areas/sample_people.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString rut = "44.172.635-K";
// These four names find the buttons that save and print one survey each.
const QString art = "GRABA E IMPRIME ENCUESTAS AREA ARTISTICA";
const QString basicReligion = "IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION BASICA";
const QString lunch = "GRABA E IMPRIME POSTULACION BENEFICIO ALMUERZO JUNAEB";
const QString middleReligion = "IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION MEDIA";

class AnnexTest : public InstallationTest {
protected:
    // Of a year other than the staff form's, as the office hands one over.
    static Enrollee enrollee(const QString& course, qint64 id = 7, const QString& year = "2022") {
        // The student has the id 7 unless a test gives another. The second person is a different
        // one with a RUT of their own, and both appear on the certificate.
        return {{id, year, "ALVORÁN", "BRENDAL", "EMILIA", rut},
                {.paterno = "BRENDAL", .materno = "DORVELA", .nombres = "INÉS", .rut = "50.000.014-7"},
                "ALVORÁN BRENDAL EMILIA",
                course};
    }

    void inSurveys(const QString& course, const std::function<void(User&)>& work) {
        inSurveys(enrollee(course), work);
    }
    void inSurveys(const Enrollee& who, const std::function<void(User&)>& work) {
        whileModal([&] { openSurveys(services, who, nullptr); },
                   [&](User& user) {
                       work(user);
                       // Closes the window after the test's steps, so `work` has to leave it open.
                       user.click("Salir");
                   });
    }

    // Unlike inSurveys this adds no closing click: IMPRIME closes the sheet once it has saved, and
    // a test that does not print must click Salir itself.
    void inHealthSheet(const std::function<void(User&)>& work, const Enrollee& who = enrollee("KINDER")) {
        whileModal([&] { openHealthSheet(services, who, nullptr); }, work);
    }
};
ON_BOTH_ENGINES(AnnexTest);

TEST_P(AnnexTest, TheCourseDecidesWhichSurveysAreOpen) {
    // Each case holds a course, whether the basic survey is open, and whether the middle ones are.
    // TALLER opens both kinds, which is why other tests use it to reach all the buttons.
    const std::tuple<QString, bool, bool> cases[]{{"KINDER", true, false},
                                                  {"CUARTO MEDIO", false, true},
                                                  {"TERCERO MEDIO", false, true},
                                                  {"TALLER", true, true}};
    for (const auto& [course, basic, middle] : cases) {
        SCOPED_TRACE(course.toStdString());
        inSurveys(course, [&](User& user) {
            for (const QString& control : {art, middleReligion, QString("artismusic"), QString("relnovaanu")})
                EXPECT_EQ(user.enabled(control), middle) << control;
            EXPECT_EQ(user.enabled(basicReligion), basic);
            EXPECT_TRUE(user.enabled(lunch));
            // The same box carries another caption in the third year, although its name and its
            // column stay the same.
            EXPECT_EQ(user.text("relnovaanu"),
                      course == "TERCERO MEDIO" ? "Historia" : "Desarrollo personal");
        });
    }
}

TEST_P(AnnexTest, WithoutAnAnswerOnlyTheCertificatePrints) {
    // No box is ticked here. The first four clicks are refused, each with one message in the order
    // of the clicks, and the fifth prints.
    inSurveys("TALLER", [&](User& user) {
        for (const QString& button :
             {art, basicReligion, lunch, middleReligion, QString("IMPRIME CONSTANCIA")})
            user.click(button);
    });
    const QString oneOfThree = "Aviso: Debe seleccionar una de las 3 opciones...";
    EXPECT_THAT(messages.take(),
                ElementsAre("Aviso: Debe seleccionar una de las 2 opciones...", oneOfThree,
                            "Aviso: Debe seleccionar la opcion para poder imprimirlo...", oneOfThree));
    // A refused print must not leave an empty row behind.
    EXPECT_THAT(rows("SELECT * FROM encuestas"), IsEmpty());
    ASSERT_THAT(printer.layouts(), ElementsAre("constancia"));
    EXPECT_THAT(printer.printed[0].text(), AllOf(HasText("Año escolar 2022"), HasText("BRENDAL DORVELA INÉS"),
                                                 HasText("50.000.014-7"), HasText(rut), HasText("TALLER")));
}

TEST_P(AnnexTest, EachSurveySavesItsOwnAnswersAndThenPrints) {
    inSurveys("TALLER", [&](User& user) {
        // Musicales replaces Visuales, as the two exclude each other, and the second click on it
        // must not take the tick away again.
        for (const char* box : {"Visuales ", "Musicales", "Musicales", "relnova", "almuerz", "relevananu"})
            user.click(box);
        user.expectFitsScreen("ingencuestas");

        // Three other surveys have ticks by now, yet the row below holds the art answer alone: a
        // button saves its own survey and no other. The year is 2026 although the enrollee's is
        // 2022.
        expectAllOrNothing([&] { user.click(art); });
        EXPECT_THAT(rows("SELECT * FROM encuestas"),
                    ElementsAre("7|2026|44.172.635-K|ALVORÁN|BRENDAL|EMILIA||X||||||||N"));
        // The answers not given yet are stored as one blank each, as other programs expect.
        QStringList lengths;
        // The row above shows a blank and an empty text alike, so the lengths have to be read
        // separately.
        for (const char* column : {"artisvisua", "artismusic", "relcato", "relevan", "relnova", "almuerz",
                                   "relcatoanu", "relevananu", "relnovaanu"})
            lengths << storedLength(column);
        EXPECT_THAT(rows(Sql("SELECT " + lengths.join(", ") + " FROM encuestas")),
                    ElementsAre("1|1|1|1|1|1|1|1|1"));
        for (const QString& button : {basicReligion, lunch, middleReligion})
            user.click(button);
    });
    // The remaining clicks fill the same row: nine answers stand between the names and the final
    // N, of which the second, fifth, sixth and eighth are now marked.
    EXPECT_THAT(rows("SELECT * FROM encuestas"),
                ElementsAre("7|2026|44.172.635-K|ALVORÁN|BRENDAL|EMILIA||X|||X|X||X||N"));

    ASSERT_THAT(printer.layouts(), ElementsAre("encuesta11", "encuesta12", "encuesta13", "encuesta122"));
    // In the order of the clicks, and so of the layouts above, because the loop pairs them by
    // position.
    const QStringList chosen{"X Artes Musicales", "X No opto", "X Postula", "X Religión Evangélica"};
    for (int i = 0; const Print& print : printer.take()) {
        EXPECT_THAT(print.text(), AllOf(HasText(chosen[i++]), HasText("Año escolar 2026"), HasText(rut)));
        // Exactly one option is marked on each page, so no answer of another survey shows up
        // there.
        EXPECT_EQ(print.text().count(" X "), 1);
        EXPECT_TRUE(print.afterDialog);
    }
}

TEST_P(AnnexTest, OnlyTheThirdYearKeepsTheYearsApart) {
    // A row of the same student from an earlier year, with an art answer, an answer in a yearly
    // column and a marker that differs from the usual N.
    db().insert(encuestas(), {.unico = 7, .ano = "2021", .artisvisua = "X", .relcatoanu = "X", .nulo = "@"});
    const Sql answers =
        "SELECT ano, artisvisua, relcatoanu, relevananu, relnovaanu, nulo FROM encuestas ORDER BY ano";

    inSurveys("TERCERO MEDIO", [&](User& user) {
        // The third year does not show the answers of 2021, because the record's own year, 2022,
        // has no row yet.
        EXPECT_FALSE(user.ticked("artisvisua"));
        user.click("Historia");
        user.click(middleReligion);
    });
    // The row of 2021 is untouched, and the new one holds only the answer just given.
    EXPECT_THAT(rows(answers), ElementsAre("2021|X|X|||@", "2022||||X|N"));
    ASSERT_THAT(printer.layouts(), ElementsAre("encuesta888"));
    EXPECT_THAT(printer.printed[0].text(), AllOf(HasText("X Historia"), HasText("Año escolar 2022")));

    inSurveys("CUARTO MEDIO", [&](User& user) {
        // This tick comes from the row of 2022, saved by the third year under the caption
        // Historia.
        EXPECT_TRUE(user.ticked("relnovaanu"));
        user.click("relevananu");
        user.click(middleReligion);
    });
    // For another course the save reaches both rows: the new answer replaces relcatoanu in 2021
    // and relnovaanu in 2022. The art answer of 2021 and both markers stay as they were.
    EXPECT_THAT(rows(answers), ElementsAre("2021|X||X||@", "2022|||X||N"));
}

TEST_P(AnnexTest, AFirstHealthSheetIsSavedWholePrintedAndClosed) {
    // Has the same RUT but the id of another record, so its weight must neither appear in the
    // sheet nor be overwritten.
    db().insert(masalum(), {.unico = 8, .rutalum = rut, .ano = "2021", .peso = "OTRA MATRICULA"});
    db().insert(matalumno(),
                {.unico = 7, .rutalum = rut, .fecnac = QDate(2017, 5, 9), .dirpar = "LOS AROMOS 5"});
    db().insert(matotros(), {.unico = 7, .rutalum = rut, .emergency = {{{911, "TÍA LUZ", "TÍA"}}}});

    inHealthSheet([&](User& user) {
        EXPECT_EQ(user.text("peso"), "");
        // A new sheet starts with NO ticked. Check5 and Check6 are the NO and the SI of the third
        // question.
        EXPECT_TRUE(user.ticked("Check5"));
        // Typing starts in the weight box without a click, and the line break moves on to the
        // height. The stored weight has lost its leading blank.
        user.type(" 20 kilos\n110");
        user.click("Check6");
        user.click("Check16");
        user.fill("obsalum1", "Maní");
        user.fill("obsalum2", "Usa lentes");
        user.expectFitsScreen("enfer10");
        expectAllOrNothing([&] { user.click("IMPRIME"); });
    });
    // The two clicks turn the third and the eighth answer into SI, and the questions left alone
    // are stored as NO.
    EXPECT_THAT(rows("SELECT * FROM masalum ORDER BY unico"),
                ElementsAre("7|44.172.635-K|2026|20 kilos|110|NO|NO|SI|NO|NO|NO|NO|SI|NO|Maní|Usa lentes|N",
                            HasText("OTRA MATRICULA")));
    ASSERT_THAT(printer.layouts(), ElementsAre("enfer11", "enfer12"));
    // The print joins the sheet with the address, the birth date and the emergency contact from
    // two other tables. The last condition rejects a lone zero on the page.
    EXPECT_THAT(printer.printed[0].text(),
                AllOf(HasText("Peso 20 kilos Talla 110"), HasText("09/05/2017"), HasText("LOS AROMOS 5"),
                      HasText("TÍA LUZ TÍA 911"), HasText("mellitus NO Epilepsia SI"), Not(HasText(" 0 "))));
    EXPECT_THAT(printer.printed[1].text(),
                AllOf(HasText("Alimentos SI Otros NO"), HasText("Alérgico a Maní"), HasText("Usa lentes")));
}

TEST_P(AnnexTest, AStoredHealthSheetKeepsItsYearAndMarker) {
    // Has an older year, a marker other than N and mostly blank answers, to show what a later save
    // keeps and what it fills in.
    db().insert(masalum(), {7, rut, "2024", "25 KG", "", {"", "", "SI"}, {}, "", "", "O"});
    // Two enrolments with different addresses; the print at the end must show the one whose
    // mat2024 is set, not the one of the latest year.
    db().insertAll(matalumno(),
                   {{.unico = 7, .ano = "2026", .rutalum = rut, .dirpar = "CALLE NUEVA"},
                    {.unico = 7, .ano = "2025", .rutalum = rut, .dirpar = "CALLE 25", .mat2024 = "25"}});
    inHealthSheet([&](User& user) {
        EXPECT_TRUE(user.ticked("Check6") && !user.ticked("Check5"));
        // Salir leaves without saving, so this weight must not turn up in the row below.
        user.fill("peso", "NO SE GRABA");
        user.click("Salir");
    });
    inHealthSheet([&](User& user) { user.click("IMPRIME"); });

    // Printing without a change keeps the year, the weight and the marker, but writes NO where an
    // answer was blank.
    EXPECT_THAT(rows("SELECT * FROM masalum"),
                ElementsAre("7|44.172.635-K|2024|25 KG||NO|NO|SI|NO|NO|NO|NO|NO|NO|||O"));
    EXPECT_THAT(printer.take().at(0).text(), HasText("CALLE 25"));
}

// A row of the student's without an id is the record's only in the record's year, whose next save gives it
// the id: one of another year is another record's, neither shown nor written over.
TEST_P(AnnexTest, AnAnnexTakesOfTheRowsWithoutAnIdOnlyThoseOfTheRecordsYear) {
    const Enrollee student = enrollee("TALLER", 9, "2026");
    // Shares the RUT but has no id and an earlier year. It appears in each case below, and its
    // expected line is the same each time.
    const HealthSheet sheetOf2019{.rutalum = rut, .ano = "2019", .peso = "30", .obsalum1 = "DE 2019"};
    struct Case {
        const char* stored;
        std::vector<HealthSheet> sheets;
        QString shown;
        QStringList saved;
    };
    // Where only the row of 2019 exists, the sheet opens empty and saving adds a row with the id
    // 9; where the record's own row exists, its weight is shown and replaced.
    const Case cases[]{
        {"its own and one of 2019",
         {{.unico = 9, .rutalum = rut, .ano = "2026", .peso = "40"}, sheetOf2019},
         "40",
         {"0|2019|30|DE 2019", "9|2026|41|"}},
        {"only one of 2019", {sheetOf2019}, "", {"0|2019|30|DE 2019", "9|2026|41|"}},
        {"one of the year without an id",
         {{.rutalum = rut, .ano = "2026", .peso = "35"}, sheetOf2019},
         "35",
         {"0|2019|30|DE 2019", "0|2026|41|"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        // The cases share one database, so the rows of the case before have to go first.
        db().remove(masalum());
        db().insertAll(masalum(), each.sheets);
        inHealthSheet(
            [&](User& user) {
                EXPECT_EQ(user.text("peso"), each.shown);
                user.fill("peso", "41");
                user.click("IMPRIME");
            },
            student);
        EXPECT_EQ(rows("SELECT unico, ano, peso, obsalum1 FROM masalum ORDER BY ano, unico"), each.saved);
    }

    // The same rule for the surveys: the record's row has no answers yet, and the row of 2019
    // without an id has one that must not show as a tick.
    db().insertAll(encuestas(), {{.unico = 9, .ano = "2026", .rut = rut},
                                 {.ano = "2019", .rut = rut, .artisvisua = "X", .artismusic = " "}});
    inSurveys(student, [&](User& user) {
        EXPECT_FALSE(user.ticked("Visuales "));
        user.click("Musicales");
        user.click(art);
    });
    EXPECT_THAT(rows("SELECT unico, ano, artisvisua, artismusic FROM encuestas ORDER BY ano"),
                ElementsAre("0|2019|X|", "9|2026||X"));
}

TEST_P(AnnexTest, NoAnnexOpensWithoutACourseOrWithoutItsStoredAnswers) {
    // Both functions take the same arguments, so one loop can hold both annexes to the same rules.
    for (const auto open : {openHealthSheet, openSurveys}) {
        // The empty list of steps states that no window is to open.
        const auto expectNoWindow = [&](const QString& course) {
            whileModal([&] { open(services, enrollee(course), nullptr); },
                       std::vector<std::function<void(User&)>>{});
        };
        // A course of blanks counts as none.
        expectNoWindow(" ");
        runFailingAt(1, [&] { expectNoWindow("KINDER"); });
        // One message from each attempt: the first for the missing course, the second for the
        // failure while opening with a valid one.
        EXPECT_THAT(messages.take(),
                    ElementsAre("Aviso: Debe seleccionar curso del alumno...", HasText("AVISO: ")));
    }
}

TEST_P(AnnexTest, StationsSavingAtOnceLeaveOneRowForEachStudent) {
    constexpr int students = 15;
    // Six stations save the same 15 students, which makes 90 saves for each table. A save that
    // looked for a row and then inserted one without excluding the others could leave more than 15
    // rows.
    runStations(6, [&](int, const Services& station) {
        Enrollee who = enrollee("KINDER");
        for (int number = 1; number <= students; ++number) {
            who.student.unico = number;
            // Depends on the number alone, so the stations meet on the same students while the
            // students stay distinct.
            who.student.rutalum = sampleRut(45'000'000 + number);
            saveSurvey(station.databases[Db::colegio], who, surveyQuestions(who.course)[1], {.relcato = "X"});
            saveHealthSheet(station.databases[Db::colegio], who, {});
        }
    });
    EXPECT_EQ(db().count(encuestas()), students);
    EXPECT_EQ(db().count(masalum()), students);
}

} // namespace
} // namespace fichero
