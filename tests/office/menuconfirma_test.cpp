/*
 * Drives the MenuConfirma form through a simulated user: a RUT is looked up, the name and course
 * appear, and a click marks the enrollment as confirmed. The fixture stores the students before
 * the tests use the form, and the tests compare the boxes, the messages and the stored rows.
 * messages.take() empties the list of messages, so a check covers what came since the one before.
 */
#include "enrollment/tables.h"
#include "office/forms/menuconfirma.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString confirmButton = "VALIDA MATRICULA 2024";
const QString unknown = "AVISO: RUT INGRESADO INCORRECTO.................";
const QString stepMissing = "AVISO: NO A INGRESADO EL PASO 1 PARA LA MATRICULA 2024.................";
const QString done = "AVISO: YA FUE VALIDADO Y REGISTRADO MATRICULA 2024.................";
const QString confirmed = "AVISO: PROCESO DE MATRICULA VALIDADO CORRECTAMENTE............";

class MenuConfirmaTest : public InstallationTest {
protected:
    // Rows 1 and 2 are one RUT in two years, and the name shown must come from the 2024 row. Row 3
    // has no course, row 4 is confirmed but has no 2024 row, and row 5 is of 2024 without a name.
    MenuConfirmaTest() {
        db().insertAll(matalumno(), {{1, "2025", "ALVORÁN", "BRENDAL", "DEL AÑO SIGUIENTE", "44.172.635-K"},
                                     {2, "2024", "ALVORÁN", "BRENDAL", "EMILIA", "44.172.635-K"},
                                     {3, "2024", "DORVELA", "ESTAVAL", "TOMÁS", "40.000.003-3"},
                                     {.unico = 4, .ano = "2023", .rutalum = "40.000.004-4", .mat2024 = "SI"},
                                     {.unico = 5, .ano = "2024", .rutalum = "40.000.005-5"}});
        db().insert(cursoalumno(), {.rut = "44.172.635-K", .cursonuevo = "KINDER"});
    }

    // The two line ends do the work of the click on Ingreso, which a test that only fills the box
    // makes itself.
    void lookUp(const QString& rut) { user.fill("Text1", rut + "\n\n"); }

    MenuConfirma form{services};
    User user{form};
};
ON_BOTH_ENGINES(MenuConfirmaTest);

TEST_P(MenuConfirmaTest, ConfirmsEveryYearOfTheStudentOnce) {
    EXPECT_TRUE(user.focused("Text1"));
    lookUp("44172635k");
    EXPECT_EQ(user.text("Text2"), "ALVORÁN BRENDAL EMILIA");
    EXPECT_EQ(user.text("Text3"), "KINDER");
    user.expectFitsScreen("menuconfirma");

    expectAllOrNothing([&] { user.click(confirmButton); });
    EXPECT_THAT(messages.take(), ElementsAre(confirmed));
    // One click marks the 2025 row as well as the 2024 one, both dated 15/03/2024 by the test
    // clock.
    EXPECT_THAT(rows("SELECT unico, mat2024 FROM matalumno WHERE fecmat = '2024-03-15' ORDER BY unico"),
                ElementsAre("1|SI", "2|SI"));
    EXPECT_FALSE(user.enabled(confirmButton));
    EXPECT_TRUE(user.focused("Text1"));

    lookUp("44172635K");
    EXPECT_THAT(messages.take(), ElementsAre(done));
}

// Another program may have stored the "K" in lower case: the student is found and confirmed all the same.
TEST_P(MenuConfirmaTest, FindsAndConfirmsARutStoredWithASmallK) {
    db().insert(matalumno(), {6, "2024", "ZORVAL", "BRENDAL", "TOMÁS", "40.000.000-k"});
    db().insert(cursoalumno(), {.rut = "40.000.000-k", .cursonuevo = "PRIMERO BASICO"});
    lookUp("40000000K");
    EXPECT_EQ(user.text("Text2"), "ZORVAL BRENDAL TOMÁS");
    EXPECT_EQ(user.text("Text3"), "PRIMERO BASICO");

    user.click(confirmButton);
    EXPECT_THAT(messages.take(), ElementsAre(confirmed));
    EXPECT_THAT(rows("SELECT unico, rutalum FROM matalumno WHERE fecmat = '2024-03-15'"),
                ElementsAre("6|40.000.000-k"));
}

TEST_P(MenuConfirmaTest, RefusalsComeInTheirOrder) {
    const QStringList before = snapshot();
    lookUp("111111111");
    EXPECT_THAT(messages.take(), ElementsAre(unknown, stepMissing));
    EXPECT_EQ(user.text("Text1"), "__.___.___-_");

    lookUp("400000044");
    // Row 4 is of 2023, so step 1 is missing, and its SI adds the second message.
    EXPECT_THAT(messages.take(), ElementsAre(stepMissing, done));
    EXPECT_FALSE(user.enabled(confirmButton));

    // The lookup itself says nothing; the refusal comes with the click, as row 5 has no name to
    // show.
    lookUp("400000055");
    user.click(confirmButton);
    EXPECT_THAT(messages.take(), ElementsAre("AVISO: DEBE INGRESAR EL RUT DEL ALUMNO............"));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(MenuConfirmaTest, NothingOfOneStudentIsLeftForTheNext) {
    lookUp("44172635K");
    // Typing without a line end already clears the previous name and disables the button, so
    // Emilia cannot be confirmed under another RUT.
    user.fill("Text1", "400000033");
    EXPECT_FALSE(user.enabled(confirmButton));
    EXPECT_EQ(user.text("Text2"), "");

    user.click("Ingreso");
    EXPECT_EQ(user.text("Text2"), "DORVELA ESTAVAL TOMÁS");
    EXPECT_EQ(user.text("Text3"), "");
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(MenuConfirmaTest, WithoutAConnectionTheFormStaysWithWhatWasTyped) {
    setReachable(Db::colegio, false);
    lookUp("44172635K");
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta"));

    setReachable(Db::colegio, true);
    // The RUT is not typed again: the lookup uses what the failed one left in the box.
    user.click("Ingreso");
    EXPECT_TRUE(user.enabled(confirmButton));

    user.click("Salir");
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace fichero
