/*
 * Follows one mammogram referral through the portal's own windows, from the intake to the viewer's
 * address. Between visits the test plays the centre by writing rows into its database, and the
 * batch programs carry the news across. After each round the state is checked in the centre's
 * table and in the follow-up list. The steps build on one another, so their order matters.
 */
#include "referrals/image_viewer.h"
#include "roads_test.h"
#include "start/portal.h"
#include "support/browser.h"

namespace fichero {
namespace {

class ReferralRoadTest : public RoadsTest {
protected:
    ReferralRoadTest() : RoadsTest({Db::portal, Db::centro, Db::local}) {
        offerMammograms();
        // The same 1234 is typed at the login in atThePortal().
        db(Db::portal).insert(exaiden(), {nurse.rut, 1234});
        db(Db::portal).insert(web::exaacceso(), {"ADM", nurse.rut, nurse.name, "PRADUL", "N"});
        set(viewerSettings::host, "visor.example.org");
        set(viewerSettings::user, "consultorio");
        set(viewerSettings::password, "clave");
    }

    // Logs in as the nurse, and works the windows that `choice` opens.
    void atThePortal(const QString& choice, const std::vector<std::function<void(User&)>>& works) {
        whileModal([&] { runPortal(services, browser); },
                   {[&](User& login) { login.type(nurse.rut + "\n1234\n\n"); },
                    [&](User& menu) {
                        whileModal([&] { menu.click(choice); }, works);
                        menu.click("Salir");
                    }});
    }

    // `listed` is the follow-up's name for the state.
    void expectState(const QString& state, const QString& listed, const QString& observation = {}) {
        EXPECT_THAT(rows("SELECT estado FROM controlcorpo", Db::centro), ElementsAre(state));
        atThePortal("Lista de exámenes ingresados", {[&](User& followUp) {
                        // March 2031 encloses the fixture's today, the 15th, which is the date of
                        // the referral.
                        followUp.fill("desde", "01032031");
                        followUp.fill("hasta", "31032031");
                        followUp.click(listed);
                        followUp.click("Genera Informe");
                        EXPECT_THAT(
                            followUp.gridRows("lista"),
                            ElementsAre("70.000.001-K|ALVORÁN|BRENDAL|ROSA|04/05/1971|59|" + observation +
                                        "|222|992|MAMOGRAFIA BILATERAL|15/03/2031|ALTA|DRA. SOLVERA|" +
                                        state));
                        followUp.click("SALIR");
                    }});
    }

    RecordedBrowser browser;
};
ON_BOTH_ENGINES(ReferralRoadTest);

TEST_P(ReferralRoadTest, AReferralFollowsTheAgendaAndItsImagesReachTheStatement) {
    atThePortal("Ingreso de pacientes", {[](User& intake) {
                    fillIntake(intake);
                    intake.click("graba");
                    intake.click("salir");
                }});
    run(fourSteps);
    expectState("EN TRAMITE", "EN TRAMITE");

    book(rosa);
    run(fourSteps);
    // The observation comes from the note that book() adds. None is expected in the later states,
    // though the test itself never removes the note.
    expectState("CITADO", "CITADOS", "CON OBSERVACION");

    perform(rosa, 9'876'543);
    run(fourSteps);
    expectState("REALIZADO", "REALIZADO");

    // No WHERE is needed, as book() has added just one row to a new table.
    db(Db::centro).execute("UPDATE mamo01 SET informado = 'SI'");
    run(stepsInOne);
    expectState("INFORMADO", "INFORMADO");

    const auto pickRosa = [&](User& picker) {
        picker.fill("rut", rosa + "\n\n");
        picker.doubleClickCell("lista", 0, 0);
    };
    const auto viewImages = [](User& statement) {
        EXPECT_THAT(
            statement.gridRows("lista"),
            ElementsAre(
                "04-01-010|MAMOGRAFIA BILATERAL|15/03/2031|ALTA|DRA. SOLVERA|INFORMADO|20/03/2031|10:30"));
        EXPECT_EQ(statement.text("obs"), "Confirma su hora");
        statement.doubleClickCell("lista", 0, 0);
        statement.click("Pinche aqui para visualizar Imagenes");
    };
    atThePortal("Cartola por paciente", {pickRosa, viewImages});
    // Host, user and password come from the settings made in the constructor, the last number from
    // perform().
    EXPECT_THAT(browser.opened, ElementsAre("http://visor.example.org?user_name=consultorio&password=clave"
                                            "&accession_number=9876543"));
    // Taken once at the end, so it also shows that no other step of the road raised a message.
    EXPECT_THAT(messages.take(), ElementsAre(referred));
}

} // namespace
} // namespace fichero
