/*
 * Checks who may enter the portal for a clinic and then walks through its windows on the sample
 * data. Lambdas play the user: whileModal and inModal run them while the call beside them is held
 * up by a modal window, so the nesting of the lambdas follows the nesting of the windows. Messages
 * and opened addresses gather in the fixture meanwhile, and are compared in the order in which
 * they came.
 */
#include "portal_fixture.h"
#include "start/areas/sample_people.h"
#include "start/portal.h"
#include "start/setup.h"

namespace fichero {
namespace {

using testing::ElementsAre;

class PortalTest : public PortalFixture {
protected:
    PortalTest() : PortalFixture({Db::portal, Db::centro, Db::fusion}) {}
};
ON_BOTH_ENGINES(PortalTest);

TEST_P(PortalTest, AUsersClinicIsTheOneThatHoldsTheShortNameAsWholeWords) {
    portal().insert(exaiden(), {rosa, 77});
    EXPECT_FALSE(admitClinicUser(portal(), rosa, 77));

    // Code 0 marks a name that must be refused with Failure. "PRAD" is just a part of the word in
    // "PRADUL", and "CONSULTORIO" alone does not settle on a clinic, while " liorn vaskel" gets in
    // despite its small letters and leading space.
    const std::pair<QString, qint64> cases[]{
        {"PRADUL", 3}, {" liorn vaskel", 4}, {"CONSULTORIO VORESKALIN", 1},
        {"PRAD", 0},   {"CONSULTORIO", 0},   {"", 0}};
    for (const auto& [cargo, code] : cases) {
        // Takes away the row of the last pass, so that rosa has a single cargo when she asks to be
        // admitted.
        portal().remove(web::exaacceso());
        portal().insert(web::exaacceso(), {.rut = rosa, .cargo = cargo});
        if (code == 0) {
            EXPECT_THROW(admitClinicUser(portal(), rosa, 77), Failure) << cargo;
        } else {
            EXPECT_EQ(admitClinicUser(portal(), rosa, 77).value().clinicCode, code) << cargo;
        }
    }
}

TEST_P(PortalTest, TheSampleLetsANewcomerTryEveryWindow) {
    for (const Db which : {Db::portal, Db::centro, Db::fusion})
        ASSERT_TRUE(fillSampleIfEmpty(services, which));
    setViewer();

    const auto logIn = [&](User& login) {
        login.type(sampleRut(71'000'001) + "\n4321\n\n");
        // Taking the refusal here empties the list, so the comparison at the end starts with what
        // the windows say after the login.
        EXPECT_THAT(messages.take(), ElementsAre("AVISO: Rut o clave incorrectos."));
        login.fill("clave", "1234\n\n");
    };
    const auto enter = [&](User& intake) {
        intake.type(sampleRut(70'000'006) + '\n');
        intake.pick("profesionales", "DRA. PAULA BELTRANZO");
        intake.pick("examenes", "PROY. COMPLEMENTARIA DE MAMAS AXILAR U OTRAS");
        intake.click("Baja");
        intake.expectFitsScreen("control02-ejemplo");
        intake.click("Graba");
        intake.click("Salir");
    };
    const auto list = [](User& followUp) {
        followUp.fill("hasta", "15032024");
        followUp.click("Genera Informe");
        EXPECT_THAT(followUp.gridRows("lista"), ElementsAre(HasText("CASTRIÑO"), HasText("FUENDAR")));
        followUp.click("SALIR");
    };
    const auto pickPatient = [](User& picker) {
        picker.type("alv");
        picker.click("Busca");
        picker.type("\n");
    };
    const auto viewImages = [](User& statement) {
        // Column 2 is the entry date, and clicking it brings the message about who reported the
        // exam. The double click in column 0 chooses the exam whose images the button then opens.
        statement.clickCell("lista", 0, 2);
        statement.doubleClickCell("lista", 0, 0);
        statement.click("Pinche aqui para visualizar Imagenes");
    };
    const auto tick = [](User& checklist) {
        checklist.click("Embarazadas");
        checklist.expectFitsScreen("priorizacion");
        checklist.click("GRABA");
    };
    const auto choose = [&](User& menu) {
        menu.expectFitsScreen("portal");
        menu.inModal([&] { menu.click("Ingreso de pacientes"); }, enter);
        menu.inModal([&] { menu.click("Lista de exámenes ingresados"); }, list);
        whileModal([&] { menu.click("Cartola por paciente"); }, {pickPatient, viewImages});
        menu.inModal([&] { menu.click("Priorización de atención"); }, tick);
        menu.click("Salir");
    };
    whileModal([&] { runPortal(services, browser); }, {logIn, choose});

    whileModal([&] { runListaLink(services, browser, "1"); },
               [](User& viewer) {
                   EXPECT_EQ(viewer.text("nom"), "ROSA");
                   viewer.click("Visualiza Imagen");
                   viewer.click("SALIR");
               });
    EXPECT_THROW(runListaLink(services, browser, "uno"), UsageError);

    EXPECT_THAT(messages.take(), ElementsAre("Aviso: DATOS GRABADOS CORRECTAMENTE",
                                             "Brivalta: Informado por el Dr.(a)MARTA VELDRANO"));
    // One address comes from the patient's statement and one from the link with "1". The link with
    // "uno" throws and adds none.
    EXPECT_THAT(browser.opened, ElementsAre(addressOf(500'001), addressOf(500'001)));
    EXPECT_THAT(portalRows("SELECT unico, nomfun FROM polisiden"), ElementsAre("8|CARMEN ESTAVAL LUMBRÍA"));
}

} // namespace
} // namespace fichero
