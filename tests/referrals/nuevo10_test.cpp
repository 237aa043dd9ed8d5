/*
 * Tests the clinic's list of referrals: what a period, an exam and a state select, how the list is
 * exported, and the two kinds of observation reached by double-clicking a cell. The constructor
 * gives the nurse's clinic five referrals and another clinic one; generate() must run before the
 * grid has rows to click. The surname cell opens the clinic's own note, kept in controldice, and
 * the flag cell opens the centre's, kept in controlobs11. Two tests look at failures, and the last
 * one at stations saving the same notes together.
 */
#include "data/folders.h"
#include "portal_fixture.h"
#include "referrals/forms/nuevo10.h"
#include "referrals/observations.h"
#include "support/workbooks.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Nuevo10Test : public PortalFixture {
protected:
    Nuevo10Test() {
        // Only what the list filters or sorts by varies, along with the patient. The surname
        // doubles as a label by which a test recognises the row.
        const auto referral = [&](const QString& rut, const QString& surname, int day, const QString& code,
                                  const QString& state, const QString& clinic) {
            return Referral{.rut = rut,
                            .paterno = surname,
                            .materno = "BRENDAL",
                            .nombres = "INÉS",
                            .fecnac = QDate(1970, 5, 4),
                            .edad = 53,
                            .telefono = "0221",
                            .celular = "991",
                            .codigo = code,
                            .examen = "EXAMEN " + code,
                            .fecing = QDate(2024, 3, day),
                            .cesfam = clinic,
                            .prioridad = "ALTA",
                            .nomprof = "DRA. SOLVERA",
                            .estado = state};
        };
        // AJENA falls within the default period with the same exam code and state as ALVORÁN, so
        // its clinic alone keeps it out. The last three each have a state and an exam code of
        // their own, one for each remaining filter.
        portal().insertAll(polis(), {referral(hernan, "DORVELA", 1, "04-01-070", "EN TRAMITE", nurse.clinic),
                                     referral(rosa, "ALVORÁN", 10, "04-01-010", "EN TRAMITE", nurse.clinic),
                                     referral(rosa, "AJENA", 5, "04-01-010", "EN TRAMITE", otherClinic),
                                     referral(rosa, "CITADA", 5, "04-04-012", "CITADO", nurse.clinic),
                                     referral(rosa, "HECHA", 5, "04-04-003", "REALIZADO", nurse.clinic),
                                     referral(rosa, "LISTA", 5, "04-01-009", "INFORMADO", nurse.clinic)});
        // Only the first observation of a RUT counts. Rosa's flags her rows, while Hernán's first
        // is blank, so he has no flag despite the second.
        portal().insertAll(controlobs11(), {{.rut = rosa, .unico = 77, .obs = "No contesta"},
                                            {.rut = hernan, .obs = " "},
                                            {.rut = hernan, .obs = "La segunda no cuenta"}});
        portal().insert(web::exaacceso(), {"ADM", nurse.rut, nurse.name, "PRADUL", "N"});
    }

    // The default period takes in both of the clinic's EN TRAMITE referrals, newest first: row 0
    // is ALVORÁN and row 1 DORVELA. Tests that double-click a row by number rely on this.
    void generate(const QString& from = "01032024", const QString& to = "10032024") {
        user.fill("desde", from);
        user.fill("hasta", to);
        user.click("Genera Informe");
    }

    // Clicks the surname in the first row. Notes opened earlier may still be children of the form,
    // so the last one found is taken as the new one. The form owns it.
    QWidget& openNote() {
        user.doubleClickCell("lista", 0, 1);
        return *form.findChildren<QWidget*>("control01").last();
    }

    // The form is built before the constructor's body inserts the referrals, so it opens on an
    // empty list. It must also stay above user, which is built from it.
    Nuevo10 form{services, nurse};
    User user{form};
};
ON_BOTH_ENGINES(Nuevo10Test);

TEST_P(Nuevo10Test, ListsTheClinicsOwnReferralsByPeriodExamAndState) {
    EXPECT_EQ(user.text("total"), "0");
    // Two statements must do for the whole list; a query for each row's flag would push the count
    // up.
    EXPECT_EQ(statementsOf([&] { generate(); }).size(), 2);
    EXPECT_EQ(user.gridRows("lista").value(0),
              "44.172.635-K|ALVORÁN|BRENDAL|INÉS|04/05/1970|53|CON OBSERVACION|"
              "0221|991|EXAMEN 04-01-010|10/03/2024|ALTA|DRA. SOLVERA|EN TRAMITE");
    user.expectFitsScreen("nuevo10");

    // Both ends of the period are included: 1 to 10 March lists both referrals, 2 to 9 March none.
    // An empty start leaves the period open, but an empty end lists nothing.
    const struct {
        QString from, to, exam, state;
        QStringList listed; // a flagged line ends in "*"
    } cases[]{
        {"01032024", "10032024", "Todos", "EN TRAMITE", {"ALVORÁN*", "DORVELA"}},
        {"02032024", "09032024", "Todos", "EN TRAMITE", {}},
        {"", "09032024", "Todos", "EN TRAMITE", {"DORVELA"}},
        {"01032024", "", "Todos", "EN TRAMITE", {}},
        {"", "31122024", "RX Torax AP-L", "EN TRAMITE", {"DORVELA"}},
        {"", "31122024", "Mamografías", "EN TRAMITE", {"ALVORÁN*"}},
        {"", "31122024", "Ecotomografia Mamaria", "CITADOS", {"CITADA*"}},
        {"", "31122024", "Ecotomografia Abdominal", "REALIZADO", {"HECHA"}},
        {"", "31122024", "RX de Torax Simple", "INFORMADO", {"LISTA"}},
    };
    // The same form serves every case, so each one sets the exam, the state and both dates afresh.
    for (const auto& c : cases) {
        user.click(c.exam);
        user.click(c.state);
        generate(c.from, c.to);
        QStringList listed;
        for (const QString& line : user.gridRows("lista"))
            listed << line.section('|', 1, 1) + (line.contains("CON OBSERVACION") ? "*" : "");
        EXPECT_EQ(listed, c.listed) << c.from << '-' << c.to << ' ' << c.exam << ' ' << c.state;
        EXPECT_EQ(user.text("total"), QString::number(c.listed.size()));
    }
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(Nuevo10Test, ExportsTheListOnTheScreenOrSaysWhyNot) {
    generate();
    // Changes the filter without generating again. The export must still hold the EN TRAMITE rows
    // that are on the screen.
    user.click("CITADOS");
    set(folders::informes, "aún/no existe");
    // The hour goes into the file's name: 15/03/2024 at 16:05 gives inf150320241605. The folder
    // does not exist yet and has to be created by the export.
    clock.time.setTime({16, 5});
    user.click("Exportar a Excel");
    const QString folder = home.filePath("aún/no existe");
    EXPECT_THAT(messages.take(), ElementsAre("Brivalta: archivo exportado a excel, esta ubicado en el " +
                                             folder + " el archivo se llamainf150320241605"));
    // Ages and dates stay numbers and dates in the sheet, while telephones are text, which keeps
    // the leading zero of 0221.
    EXPECT_THAT(
        workbookRows(folder + "/inf150320241605.xls"),
        ElementsAre("'rut'|'pat'|'mat'|'nom'|'fecnac'|'edad'|'obs'|'telefono'|'celular'|'examen'|"
                    "'fecing'|'prioridad'|'nomprof'|'estado'",
                    "'44.172.635-K'|'ALVORÁN'|'BRENDAL'|'INÉS'|1970-05-04|53|'CON OBSERVACION'|'0221'|"
                    "'991'|'EXAMEN 04-01-010'|2024-03-10|'ALTA'|'DRA. SOLVERA'|'EN TRAMITE'",
                    HasText("'DORVELA'")));

    set(folders::informes, "fichero.ini/informes");
    user.click("Exportar a Excel");
    // Stops the test if there is no message, since front() on an empty list is undefined.
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_TRUE(messages.shown.front().failure);
}

TEST_P(Nuevo10Test, AFlaggedCellOpensTheCentresObservation) {
    generate();
    // Column 6 holds the flag. A flagged row opens the centre's observation in a modal window, so
    // the steps inside it are handed over beforehand.
    user.inModal([&] { user.doubleClickCell("lista", 0, 6); },
                 [](User& view) {
                     EXPECT_EQ(view.text("obs"), "No contesta");
                     view.expectFitsScreen("rapido15");
                     view.click("SALIR");
                 });
    // Row 1 has no flag, so the empty list of steps expects no window to open.
    whileModal([&] { user.doubleClickCell("lista", 1, 6); }, std::vector<std::function<void(User&)>>{});
}

TEST_P(Nuevo10Test, AClinicsNoteGainsOneStampForEachOpening) {
    // In controldice unico holds the clinic's code, not a referral's number. This note on the same
    // patient belongs to clinic 1 and must come through unchanged.
    portal().insert(controldice(), {.rut = rosa, .unico = 1, .obs = "De otro consultorio"});
    generate();
    const User first(openNote());
    first.type(" Avisada ");
    expectAllOrNothing([&] { first.click("GRABA OBSERVACIONES"); });
    EXPECT_THAT(messages.take(), ElementsAre("Aviso: Observaciones Grabadas Correctamente"));
    // Saving again from the same opening must renew the stamp, not add one: the 10:30 of the first
    // save is gone from the final text, which has 15:07.
    clock.time.setTime({15, 7});
    first.click("GRABA OBSERVACIONES");
    first.click("SALIR");

    // A new opening starts from the saved text, stamp included. What is typed now goes after it
    // and gets a second stamp.
    const User second(openNote());
    second.type("\nVendrá");
    second.expectFitsScreen("control01");
    // The list is closed while the note is still open; the note must go on working and save.
    user.click("SALIR");
    second.click("GRABA OBSERVACIONES");
    second.click("SALIR");
    const QString stamp = "  - Ingresado por Olga Ibrando el 15/03/2024 a las 15:07";
    EXPECT_THAT(portalRows("SELECT * FROM controldice ORDER BY unico"),
                ElementsAre(HasText("|De otro consultorio"),
                            "44.172.635-K|3||1900-01-01||Avisada" + stamp + "\nVendrá" + stamp));
}

// Notes are kept by RUT and clinic: one saved without a RUT would never show again, and each save would add a
// row of its own.
TEST_P(Nuevo10Test, ANoteOnAReferralWithoutARutIsRefusedWithNothingWritten) {
    // Four ways of having no RUT: empty, only spaces, the dots and dash of an unfilled mask, and a
    // database NULL.
    const QStringList ruts{"", "   ", "  .   .   -", "NULL"};
    for (int i = 0; i < ruts.size(); ++i)
        portal().insert(polis(), Referral{.rut = ruts[i],
                                          .paterno = "SINRUT" + QString::number(i),
                                          .fecing = QDate(2024, 3, 20),
                                          .cesfam = nurse.clinic,
                                          .estado = "EN TRAMITE"});
    // The word NULL went in as text to mark its row; this turns it into a real NULL.
    portal().execute("UPDATE polis SET rut = NULL WHERE rut = 'NULL'");
    // The four referrals are dated 20 March, apart from those of the constructor, so this period
    // lists them alone. For the same reason the default period used later does not show them.
    generate("20032024", "20032024");
    ASSERT_EQ(user.gridRows("lista").size(), ruts.size());

    for (int i = 0; i < ruts.size(); ++i) {
        user.doubleClickCell("lista", i, 1);
        const User note(*form.findChildren<QWidget*>("control01").last());
        EXPECT_EQ(note.text("obs"), "") << ruts[i];
        note.type("Llamar de nuevo");
        // The refusal has to come before the database is reached, so not one statement may run.
        EXPECT_THAT(statementsOf([&] { note.click("GRABA OBSERVACIONES"); }), IsEmpty()) << ruts[i];
        ASSERT_EQ(messages.shown.size(), 1U) << ruts[i];
        EXPECT_TRUE(messages.shown.front().failure);
        EXPECT_EQ(messages.shown.front().text, "La derivación no tiene el RUT del paciente, y sin él su "
                                               "observación no se puede guardar. No se grabó nada.");
        EXPECT_EQ(messages.shown.front().detail,
                  "Ingrese la derivación de nuevo con el RUT del paciente y grabe la observación en ella.");
        // Empties the messages, so that the next turn again finds exactly one.
        messages.take();
        // What was typed is not lost.
        EXPECT_EQ(note.text("obs"), "Llamar de nuevo");
        note.click("SALIR");
    }
    EXPECT_EQ(portal().count(controldice()), 0);

    // A referral with a RUT keeps its one note, shown again at the next opening.
    generate();
    const User first(openNote());
    first.type("Avisada");
    first.click("GRABA OBSERVACIONES");
    EXPECT_THAT(messages.take(), ElementsAre("Aviso: Observaciones Grabadas Correctamente"));
    first.click("SALIR");
    const User second(openNote());
    const QString stamp = "  - Ingresado por Olga Ibrando el 15/03/2024 a las 10:30";
    // The whole saved text is shown again, with the stamp of the first opening.
    EXPECT_EQ(second.text("obs"), "Avisada" + stamp);
    second.type(" Vendrá");
    second.click("GRABA OBSERVACIONES");
    EXPECT_THAT(messages.take(), ElementsAre("Aviso: Observaciones Grabadas Correctamente"));
    second.click("SALIR");
    // There is still one row. The new words follow the old stamp on the same line, since no line
    // break was typed this time.
    EXPECT_THAT(portalRows("SELECT * FROM controldice"),
                ElementsAre("44.172.635-K|3||1900-01-01||Avisada" + stamp + " Vendrá" + stamp));
}

TEST_P(Nuevo10Test, ANoteThatCouldNotBeReadDoesNotOpen) {
    generate();
    // Cut off only after the list is made, so that the failure falls on reading the note. No
    // window may open: an empty one could pass for a patient without a note.
    setReachable(Db::portal, false);
    user.doubleClickCell("lista", 0, 1);
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta"));
    EXPECT_EQ(form.findChild<QWidget*>("control01"), nullptr);
}

TEST_P(Nuevo10Test, StationsSavingOneNoteAtOnceLeaveOneRow) {
    // Six stations each save the same ten notes for clinic 3, so 60 saves must end as one row for
    // each patient.
    runStations(6, [&](int, const Services& station) {
        for (int patient = 0; patient < 10; ++patient)
            saveClinicNote(station.databases[Db::portal], QString::number(patient), 3, "Nota");
    });
    EXPECT_EQ(portal().count(controldice()), 10);
}

} // namespace
} // namespace fichero
