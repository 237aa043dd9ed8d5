/*
 * Follows one referral from the clinic's entry window to the statement where its images are
 * opened, across the portal, centre and local databases. The test plays the centre's part by
 * writing its tables directly, then runs the batch programs, which carry the state over. Each
 * stage builds on the rows of the one before, so the steps cannot be reordered.
 */
#include "portal_fixture.h"
#include "referrals/codes.h"
#include "referrals/forms/control02.h"
#include "referrals/forms/rapido01.h"

namespace fichero {
namespace {

using testing::ElementsAre;

class ReferralJourneyTest : public PortalFixture {
protected:
    ReferralJourneyTest() : PortalFixture({Db::portal, Db::centro, Db::local}) {}

    // An ASSERT that fails here leaves only this method; the test itself would go on with its next
    // step.
    void enterMammogram() {
        portal().insert(examenes(), {code, "MAMOGRAFIA BILATERAL"});
        portal().insert(profesionales(), {"Dra. Solvera", nurse.clinicCode});
        Control02 form(services, nurse);
        const User user(form);
        user.type("44172635k\nalvorán\nbrendal\nrosa\n04051971\n52\n \n\nlos aromos\n7b\n222\n992\nfonasa");
        user.pick("profesionales", "Dra. Solvera");
        user.pick("examenes", "MAMOGRAFIA BILATERAL");
        user.click("Alta");
        user.click("graba");
        ASSERT_THAT(messages.take(), ElementsAre("Aviso: DATOS GRABADOS CORRECTAMENTE"));
    }

    // Runs the two programs one after the other, then expects the same state in the clinic's polis
    // and the centre's controlcorpo, each holding a single row.
    void expectAfterTheJob(const QString& state) {
        EXPECT_EQ(runBatchProgram("carga_cesfam_1"), 0);
        EXPECT_EQ(runBatchProgram("carga_cesfam_juntos"), 0);
        EXPECT_THAT(portalRows("SELECT estado FROM polis"), ElementsAre(state));
        EXPECT_THAT(rows("SELECT estado FROM controlcorpo", Db::centro), ElementsAre(state));
    }

    const QString code = "04-01-010";
};
ON_BOTH_ENGINES(ReferralJourneyTest);

TEST_P(ReferralJourneyTest, AReferralFollowsTheAgendaAndItsImagesReachTheStatement) {
    Database& centre = db(Db::centro);
    const QDate day(2024, 3, 20);
    enterMammogram();
    expectAfterTheJob("EN TRAMITE");

    // These rows make up the booking: the appointment, its exam and an hour still marked "NO" as
    // reported. The next run turns EN TRAMITE into CITADO.
    centre.insert(paciencorpo(), {rosa, day, nurse.clinicCode});
    centre.insert(tipexa(),
                  {.rut = rosa, .feccon = day, .codigo = code, .eleccion = 6, .codisa = agreementCode});
    centre.insert(mamo01(), {rosa, code, day, "10:30", "", "NO"});
    centre.insert(controlobs(), {.rut = rosa, .obs = "Confirma su hora"});
    expectAfterTheJob("CITADO");

    // The exam now counts as done, and risclinica holds the number by which its images are found
    // at the end.
    centre.execute("UPDATE mamo01 SET ap = 'X'");
    centre.insert(risclinica(), {9'876'543, rosa, day, "10:30", code, 6});
    expectAfterTheJob("REALIZADO");

    centre.execute("UPDATE mamo01 SET informado = 'SI'");
    expectAfterTheJob("INFORMADO");

    setViewer();
    // The statement's constructor already shows the patient picker and waits for it, so the window
    // has to be built inside whileModal; the optional keeps it alive afterwards.
    std::optional<Rapido01> statement;
    whileModal([&] { statement.emplace(services, browser, nurse); },
               [](User& picker) {
                   picker.fill("rut", "44172635k\n\n");
                   picker.doubleClickCell("lista", 0, 0);
               });
    const User user(*statement);
    EXPECT_THAT(
        user.gridRows("lista"),
        ElementsAre(
            "04-01-010|MAMOGRAFIA BILATERAL|15/03/2024|ALTA|DRA. SOLVERA|INFORMADO|20/03/2024|10:30"));
    EXPECT_EQ(user.text("obs"), "Confirma su hora");
    user.doubleClickCell("lista", 0, 0);
    user.click("Pinche aqui para visualizar Imagenes");
    // The address must carry the number put in risclinica above.
    EXPECT_THAT(browser.opened, ElementsAre(addressOf(9'876'543)));
}

} // namespace
} // namespace fichero
