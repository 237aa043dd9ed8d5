/*
 * Opens the exam window on single rows of the centre's tac11 and checks its boxes, its messages
 * and the address sent to the browser. The window first shows what the row holds; moving through
 * the boxes then looks up the patient in fusion and the exam's name in taclista. Failed lookups do
 * not stop the images from being opened.
 */
#include "portal_fixture.h"
#include "referrals/forms/listalink.h"

#include <QScopeGuard>

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListaLinkTest : public PortalFixture {
protected:
    // The tests open these tac11 rows by their place, 1 to 3. The first is complete, the second
    // has a RUT with the wrong check digit and an unlisted exam code, and the third has little
    // more than a RUT.
    ListaLinkTest() : PortalFixture({Db::centro, Db::fusion}) {
        setViewer();
        db(Db::centro).insert(taclista(), {"04-01-010", "MAMOGRAFIA BILATERAL"});
        db(Db::centro)
            .insertAll(tac11(),
                       {{.hora = "10:30:59",
                         .rut = rosa,
                         .nombre = "ALVORÁN BRENDAL ROSA",
                         .codigo = "04-01-010",
                         .descrip = "MAMO",
                         .fecexa = QDate(2024, 3, 8),
                         .horexa = "11:11",
                         .numris = 4321},
                        {.rut = "44.172.635-1", .codigo = "04-01-999", .descrip = "OTRO", .numris = 22},
                        {.rut = "44.172.635-E"}});
        db(Db::fusion)
            .insertAll(fusion::paciente(),
                       {{.rut = rosa,
                         .pat = "ALVORÁN",
                         .mat = "BRENDAL",
                         .nom = "ROSA",
                         .fecnac = QDate(1970, 3, 16)},
                        {.rut = "44.172.635-E", .pat = "SIN FECHA", .fecnac = QDate(1900, 6, 1)}});
    }

    // Joins the boxes in a fixed order, so an empty one still leaves its bar and "|||||||||" means
    // ten empty boxes.
    static QString boxes(const User& user) {
        QStringList texts;
        for (const char* box :
             {"rut", "nombre", "mat", "nom", "fecnac", "edad", "fecexa", "hora", "codigo", "descrip"})
            texts << user.text(box);
        return texts.join('|');
    }
};
ON_BOTH_ENGINES(ListaLinkTest);

TEST_P(ListaLinkTest, ShowsTheExamAndOpensItsImagesAsOftenAsAsked) {
    // Opening the images changes the current folder of the whole process, as checked below. The
    // guard puts it back even if the test ends early, so that later tests are not affected.
    const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    set(viewerSettings::folder, "informes");
    ListaLink form(services, browser, 1);
    const User user(form);
    // The seconds of "10:30:59" are dropped, and the hour shown is hora, not horexa. With today at
    // 15/03/2024 the patient turns 54 tomorrow, hence 53.
    EXPECT_EQ(boxes(user),
              "44.172.635-K|ALVORÁN BRENDAL ROSA|BRENDAL|ROSA|16/03/1970|53|08/03/2024|10:30|04-01-010|MAMO");
    user.expectFitsScreen("listalink");

    // The tabs set off both lookups, which replace the name with the surname and MAMO with the
    // full exam name. Each Enter then presses the image button, so the same address is opened
    // twice.
    user.type("\t\t\n\n");
    EXPECT_EQ(user.text("nombre") + '|' + user.text("descrip"), "ALVORÁN|MAMOGRAFIA BILATERAL");
    EXPECT_THAT(browser.opened, ElementsAre(addressOf(4321), addressOf(4321)));
    EXPECT_EQ(QDir::current(), QDir(home.filePath("informes")));
    EXPECT_THAT(messages.take(), IsEmpty());
    user.click("SALIR");
    EXPECT_FALSE(form.isVisible());
}

TEST_P(ListaLinkTest, WithoutABrowserTheUserIsToldWhatToSet) {
    SystemBrowser station;
    ListaLink form(services, station, 1);
    const User user(form);
    // While this lives, the system browser finds nothing to open an address with. The window must
    // tell the user and stay open.
    const OpenerOnPath none;
    user.click("Visualiza Imagen");
    EXPECT_THAT(messages.take(), ElementsAre("AVISO: No se pudo abrir el navegador."));
    EXPECT_TRUE(form.isVisible());
}

// Row 2 fails both lookups and ends up blank, yet still opens number 22. Row 3 shows a birth date
// in 1900 but no age, and having no number opens 0. Row 99 does not exist: the boxes stay empty
// and 0 is opened without a message.
TEST_P(ListaLinkTest, OddRowsAreReportedAndStillOpenTheirImages) {
    const struct {
        int rowid;
        QString keys; // that lead to the viewer's button and press it
        QStringList told;
        QString left;
        int accessionNumber;
    } cases[]{
        {2,
         "\t\t\t\n",
         {"Error de Ingreso: Rut Incorrecto Verifique", "Brivalta: CODIGO NO EXISTE VERIFIQUE"},
         "|||||||||",
         22},
        {3, "\t\t\n", {}, "44.172.635-E|SIN FECHA|||01/06/1900|||||", 0},
        {99, "\t\t\n", {}, "|||||||||", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowid);
        ListaLink form(services, browser, c.rowid);
        const User user(form);
        user.type(c.keys);
        EXPECT_EQ(messages.take(), c.told);
        EXPECT_EQ(boxes(user), c.left);
        // The exchange empties the record as it reads it, so each case sees only its own address.
        EXPECT_THAT(std::exchange(browser.opened, {}), ElementsAre(addressOf(c.accessionNumber)));
    }
}

} // namespace
} // namespace fichero
