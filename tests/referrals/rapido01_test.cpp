/*
 * Tests the statement of one patient's exams and the picker that comes before it. The fixture
 * stores rows that belong on the screen beside near misses: another clinic, another patient,
 * another exam code, another hour. The form opens the picker from its own constructor, so it has
 * to be built inside whileModal while a lambda chooses the patient. After that, the tests work on
 * its grid, where the column that is clicked decides what happens.
 */
#include "portal_fixture.h"
#include "referrals/centre_tables.h"
#include "referrals/forms/rapido01.h"
#include "referrals/forms/rapido02.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString viewButton = "Pinche aqui para visualizar Imagenes";
const QDate examDay(2024, 3, 8);

class Rapido01Test : public PortalFixture {
protected:
    Rapido01Test() : PortalFixture({Db::portal, Db::centro}) {
        Referral r{.rut = rosa,
                   .paterno = "ALVORÁN",
                   .materno = "BRENDAL",
                   .nombres = "ROSA",
                   .fecnac = QDate(1970, 5, 4),
                   .edad = 53,
                   .sexo = "F",
                   .direccion = "LAS ACACIAS",
                   .numdir = "12",
                   .telefono = "221",
                   .celular = "991",
                   .prevision = "FONASA",
                   .codigo = "04-01-010",
                   .examen = "MAMOGRAFIA",
                   .fecing = QDate(2024, 3, 1),
                   .cesfam = nurse.clinic,
                   .prioridad = "ALTA",
                   .nomprof = "DRA. SOLVERA",
                   .estado = "INFORMADO",
                   .fecexa = examDay,
                   .horexa = "10:30"};
        // The same referral goes in three times with small changes: reported with an exam date,
        // still in process without one, and in process at the other clinic. The nurse's clinic may
        // see the first two.
        portal().insert(polis(), r);
        r.estado = "EN TRAMITE";
        r.fecexa = {};
        r.horexa = r.telefono = "";
        portal().insert(polis(), r);
        r.cesfam = otherClinic;
        portal().insert(polis(), r);
        // This surname is made of characters that have a meaning in LIKE patterns, so a search
        // that passes them on unescaped finds too many lines or too few.
        portal().insertAll(polis(),
                           {{.rut = hernan, .paterno = "A_[%!", .materno = "BRIO", .cesfam = otherClinic},
                            {.rut = "1", .paterno = "XA", .materno = "XB", .nombres = "XC"}});
        portal().insertAll(controlobs11(),
                           {{.rut = rosa, .obs = "No contesta"}, {.rut = hernan, .obs = "Ajena"}});
        // Number 11 differs from the reported exam in its code and 12 in its patient. Just
        // 9'876'543 agrees in patient, day, hour and code, so a lookup that leaves one of these
        // out can open the wrong images.
        portal().insertAll(imagenes22(), {{11, rosa, examDay, "10:30", "04-01-070"},
                                          {12, hernan, examDay, "10:30", "04-01-010"},
                                          {9'876'543, rosa, examDay, "10:30", "04-01-010"}});
        // The two reports differ in the hour and the name. The exam was at 10:30, so VELDRANO is
        // the right one, and the message shows the name without its leading space.
        db(Db::centro)
            .insertAll(informado(), {{rosa, examDay, "09:00", "04-01-010", "OTRO"},
                                     {rosa, examDay, "10:30", "04-01-010", " VELDRANO"}});
    }

    // Captures the RUT by value, because the lambda runs after this function has returned.
    static auto picking(const QString& rut) {
        return [rut](User& picker) {
            picker.fill("rut", rut + "\n\n");
            picker.doubleClickCell("lista", 0, 0);
        };
    }

    // The form lives in the fixture and not in this function, since the User that is returned goes
    // on working with it.
    User openOnRosa() {
        whileModal([&] { form.emplace(services, browser, nurse); }, picking("44172635k"));
        return User(*form);
    }

    // Empty until the test opens the form, because the constructor already needs somebody to
    // answer the picker.
    std::optional<Rapido01> form;
};
ON_BOTH_ENGINES(Rapido01Test);

TEST_P(Rapido01Test, ThePickerSearchesByTheStartOfEachNameAndPicksOnAnyKey) {
    std::optional<Referral> picked;
    whileModal([&] { picked = Rapido02(services, nullptr).run(); },
               [](User& user) {
                   EXPECT_THAT(user.gridRows("lista"), ElementsAre("1|XA|XB|XC"));
                   EXPECT_TRUE(user.focused("paterno"));
                   // The cases build on each other, as a search with both boxes empty leaves the
                   // list as it was: 1 line at first, but 3 after "alvorá". "br" finds three
                   // BRENDAL and one BRIO. "a_" finds 1 line, where an unescaped underscore would
                   // find the ALVORÁN lines too. With "a" and "x" nothing is found, because both
                   // names must match.
                   const struct {
                       QString paternal, maternal;
                       int lines;
                   } cases[]{{"", "", 1},     {"alvorá", "", 3}, {"", "", 3},   {"", "br", 4},
                             {"lvor", "", 0}, {"%", "", 0},      {"a_", "", 1}, {"a_[%!", "", 1},
                             {"a", "x", 0},   {"al", "b", 3}};
                   for (const auto& c : cases) {
                       user.fill("paterno", c.paternal);
                       user.fill("materno", c.maternal);
                       user.click("Busca");
                       EXPECT_EQ(user.gridRows("lista").size(), c.lines) << c.paternal << '/' << c.maternal;
                       EXPECT_TRUE(user.focused("lista"));
                   }
                   user.expectFitsScreen("rapido02");

                   // The last search left three lines, all of them rosa's. Neither a double click
                   // in column 1 nor the left arrow closes the picker; the down arrow does, and
                   // picks her.
                   user.doubleClickCell("lista", 1, 1);
                   user.press(Qt::Key_Left);
                   EXPECT_TRUE(user.window().isVisible());
                   user.press(Qt::Key_Down);
               });
    EXPECT_EQ(picked.value_or(Referral{}).rut, rosa);
}

TEST_P(Rapido01Test, ShowsOnlyWhatBelongsToTheUsersClinic) {
    const User user = openOnRosa();
    // The referral without an exam date comes first, although it was stored second. The one at the
    // other clinic is missing.
    EXPECT_THAT(user.gridRows("lista"),
                ElementsAre("04-01-010|MAMOGRAFIA|01/03/2024|ALTA|DRA. SOLVERA|EN TRAMITE||",
                            "04-01-010|MAMOGRAFIA|01/03/2024|ALTA|DRA. SOLVERA|INFORMADO|08/03/2024|10:30"));
    QStringList boxes;
    for (const char* box :
         {"rut", "nombre", "fecnac", "edad", "sexo", "direccion", "celular", "prevision", "obs"})
        boxes << user.text(box);
    EXPECT_EQ(boxes.join('|'),
              "44.172.635-K|ALVORÁN BRENDAL ROSA|04/05/1970|53|F|LAS ACACIAS 12|991|FONASA|No contesta");
    user.doubleClickCell("lista", 1, 0);
    user.expectFitsScreen("rapido01");

    // This patient has a referral, a note and an image, but at the other clinic. The list, the
    // note and the button chosen for rosa must all be cleared.
    user.inModal([&] { user.click("Busca Paciente"); }, picking("700000028"));
    EXPECT_THAT(user.gridRows("lista"), IsEmpty());
    EXPECT_EQ(user.text("obs"), "");
    EXPECT_FALSE(user.enabled(viewButton));

    user.inModal([&] { user.click("Busca Paciente"); }, picking("44172635K"));
    // Leaving the picker without a choice empties the statement as well, although rosa was on it
    // just before.
    user.inModal([&] { user.click("Busca Paciente"); }, [](User& picker) { picker.click("SALIR"); });
    EXPECT_THAT(user.gridRows("lista"), IsEmpty());
}

TEST_P(Rapido01Test, OpensTheImagesOfTheChosenExam) {
    const User user = openOnRosa();
    // Row 1 has images and row 0 has none, so the second double click must also take back the
    // button that the first one enabled.
    user.doubleClickCell("lista", 1, 0);
    user.doubleClickCell("lista", 0, 0);
    EXPECT_THAT(messages.take(),
                ElementsAre("Aviso Mensaje: No tiene imagenes aún asociadas en estos momentos"));
    EXPECT_FALSE(user.enabled(viewButton));

    user.doubleClickCell("lista", 1, 0);
    user.click(viewButton);
    // Without an address for the viewer the message names the setting to fill in, and the form
    // stays open for another try.
    EXPECT_THAT(messages.take(), ElementsAre(HasText("[visor] servidor")));
    ASSERT_TRUE(form->isVisible());

    setViewer();
    user.click(viewButton);
    EXPECT_THAT(browser.opened, ElementsAre(addressOf(9'876'543)));
    EXPECT_FALSE(form->isVisible());
}

TEST_P(Rapido01Test, WithoutABrowserTheStatementStaysAndSaysWhatToSet) {
    setViewer();
    SystemBrowser station;
    whileModal([&] { form.emplace(services, station, nurse); }, picking("44172635k"));
    const User user(*form);
    user.doubleClickCell("lista", 1, 0);
    {
        // Must live through the click, because the browser is looked for at that moment.
        const OpenerOnPath none;
        user.click(viewButton);
    }
    EXPECT_THAT(messages.shown, ElementsAre(testing::AllOf(
                                    testing::Field(&Message::title, "AVISO"),
                                    testing::Field(&Message::text, "No se pudo abrir el navegador."),
                                    testing::Field(&Message::detail, HasText("navegador predeterminado")))));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(user.enabled(viewButton));
    // The form was given station, which ends with this test body, while the form itself belongs to
    // the fixture and would outlive it.
    form.reset();
}

TEST_P(Rapido01Test, TheEntryDateTellsWhoReportedTheExam) {
    const User user = openOnRosa();
    // Row 0 has no exam date and column 3 is not the entry date, so both clicks must stay silent.
    user.clickCell("lista", 0, 2);
    user.clickCell("lista", 1, 3);
    EXPECT_THAT(messages.take(), IsEmpty());
    user.clickCell("lista", 1, 2);
    EXPECT_THAT(messages.take(), ElementsAre("Brivalta: Informado por el Dr.(a)VELDRANO"));
}

} // namespace
} // namespace fichero
