/*
 * Stops and restarts a PostgreSQL server under open windows to show that they survive it. The
 * fixture starts a private server through a script, and the ordinary fixture then builds its
 * schemas there, because it takes port and password from the environment. Orders go to the script
 * as lines, and the test goes on once a line has come back.
 */
#include "enrollment/forms/wizard_form.h"
#include "enrollment/tables.h"
#include "office/forms/detalle2022.h"
#include "office/tables.h"
#include "referrals/forms/control02.h"
#include "roads_test.h"

namespace fichero {
namespace {

// A server that no other test uses. While it lives, new installations are made on it.
class OwnServer {
protected:
    OwnServer() {
        script_.start(WITH_POSTGRES, QStringList());
        const QByteArrayList access = answer().split(' ');
        qputenv("FICHERO_TEST_PORT", access.first());
        qputenv("FICHERO_TEST_PASSWORD", access.last());
    }
    ~OwnServer() {
        qputenv("FICHERO_TEST_PORT", sharedPort_);
        waitFor(script_);
    }

    // Reads the reply to each order before returning; left unread, it would be taken for the
    // answer to the next one.
    void tellServerTo(const QByteArray& order) {
        script_.write(order + '\n');
        answer();
    }

private:
    // Waits for a whole line, since output may come in pieces. When 240 seconds bring nothing, or
    // the script ends, it throws with what was written to standard error.
    QByteArray answer() {
        while (!script_.canReadLine())
            if (!script_.waitForReadyRead(240'000))
                throw std::runtime_error("with-postgres: " + script_.readAllStandardError().toStdString());
        return script_.readLine().trimmed();
    }

    // Read before the constructor's body overwrites the variable; the destructor puts it back for
    // the tests that follow.
    const QByteArray sharedPort_ = qgetenv("FICHERO_TEST_PORT");
    QProcess script_;
};

// OwnServer must stay the first base: the server is then up before RoadsTest creates its schemas,
// and still up when RoadsTest's destructors drop them.
class OutageTest : public OwnServer, public RoadsTest {
protected:
    OutageTest() : RoadsTest({Db::colegio, Db::portal}) {}

    // Twice, since the first try finds a broken connection and the second none.
    void tryWhileTheServerIsDown(const User& user, const QString& button) {
        tellServerTo("stop");
        user.click(button);
        user.click(button);
        EXPECT_THAT(messages.take(), ElementsAre("no se conecta", "no se conecta"));
        tellServerTo("start");
    }
};
INSTANTIATE_TEST_SUITE_P(, OutageTest, testing::Values(Engine::Postgres), engineName);

TEST_P(OutageTest, TheSchoolsFormsKeepWhatWasTypedAndSaveItAtTheNextTry) {
    db().insert(listanuevos(), {emilia, "ZORVAL", "BRENDAL", "EMILIA"});
    db().insert(paramuf(), {clock.today(), Decimal(40'000)});
    db().insert(arancelanual(), {"2031", Decimal(28), Decimal(32)});

    WizardForm wizard(services, WizardEdition::NewStudents);
    const User family(wizard);
    fillWizard(family);
    tryWhileTheServerIsDown(family, "ENVIAR Y FINALIZAR");
    family.click("ENVIAR Y FINALIZAR");
    ASSERT_THAT(messages.take(), ElementsAre(stepOneDone));

    Detalle2022 office(services, {});
    User record(office);
    findStudent(record, emilia);
    completeWizardsRecord(record);
    tryWhileTheServerIsDown(record, "GRABA");
    record.inModal([&] { record.click("GRABA"); },
                   [&](User& payment) {
                       EXPECT_THAT(messages.take(), ElementsAre(saved));
                       payment.pick("cursos", "KINDER");
                       payment.fill("ANU.efectivo", "100000");
                       tryWhileTheServerIsDown(payment, "graba");
                       payment.click("graba");
                       payment.click("Salir");
                   });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // The tables are joined without a condition, so the single row also proves that each holds
    // exactly one: had a failed try left a second ficha, two rows would come back.
    EXPECT_THAT(rows("SELECT a.fecnac, p.nomapo, e.apocivil, f.efectivo "
                     "FROM matalumno a, matapoderado p, matextras e, ficha f"),
                ElementsAre("2016-03-05|INÉS|CASADO|100000"));
}

TEST_P(OutageTest, ARestartBetweenTwoActionsGoesUnnoticed) {
    offerMammograms();
    Control02 form(services, nurse);
    const User intake(form);
    fillIntake(intake);
    // Nothing is clicked in between, so the program still holds the connection from before the
    // stop and must get over it within the one click below.
    tellServerTo("stop");
    tellServerTo("start");
    intake.click("graba");

    EXPECT_THAT(messages.take(), ElementsAre(referred));
    EXPECT_THAT(rows("SELECT unico, rut, prevision FROM polis", Db::portal),
                ElementsAre("1|70.000.001-K|FONASA"));
}

} // namespace
} // namespace fichero
