/*
 * Puts many processes to work on the same databases and counts afterwards whether rows were lost
 * or numbers given twice. Sixteen stations enroll students and refer patients while two more
 * processes keep synchronising, one with the four steps and one with the combined job. The
 * stations leave a file when they end, which tells the synchronisers to stop. A second fixture
 * sets up one precise overlap, in which a step has to wait for a row lock.
 */
#include "enrollment/tables.h"
#include "enrollment/wizard.h"
#include "office/confirmation.h"
#include "office/documents.h"
#include "office/office_record.h"
#include "office/payment_store.h"
#include "platform/files.h"
#include "referrals/centre_tables.h"
#include "roads_test.h"
#include "start/areas/sample_people.h"

#include <QScopeGuard>
#include <QTest>

namespace fichero {
namespace {

constexpr int stations = 16;
constexpr int rounds = 2;
// 16 x 2 = 32 turns. The expected counts below are this number, its double, or one more for Rosa.
constexpr int turns = stations * rounds;

// A station may open no window, so each calls what its form's buttons call. Whatever a form would show as a
// failure is thrown here, and fails the test.
class LoadTest : public RoadsTest {
protected:
    LoadTest() {
        db().insert(paramuf(), {clock.today(), Decimal(40'000)});
        db().insert(arancelanual(), {"2031", Decimal(28), Decimal(32)});
        // Everything a turn needs is ready before the processes start: an admitted student, and a
        // patient's booking and exam under a number of its own, from 1 to 32.
        for (int turn = 0; turn < turns; ++turn) {
            db().insert(listanuevos(), {admitted(turn)});
            book(patient(turn));
            perform(patient(turn), turn + 1);
        }
    }

    static QString admitted(int turn) { return sampleRut(41'000'000 + turn); }
    static QString patient(int turn) { return sampleRut(72'000'000 + turn); }

    void enrollAtTheOffice(const StudentRecord& record) {
        const QString& rut = record.student.rutalum;
        const QDate today = clock.today();
        // The order follows the office: the record gives the sheet its number, and the sheet is
        // saved before the receipt and the contract are issued from it.
        PaymentSheet sheet = openSheet(db(), saveOfficeRecord(db(), record), "2031", rut, {}, today);
        chooseCourse(sheet, "PRIMERO MEDIO");
        saveSheet(db(), sheet, today);
        issueReceipt(db(), sheet, today);
        issueContract(db(), sheet, today);
        confirmEnrollment(db(), rut, today);
    }

    // One student through the wizard and one through the office; a patient of its own and everybody's Rosa.
    void work(int turn) {
        const auto edition = WizardEdition::NewStudents;
        sendRecord(db(), edition, requestAccess(db(), edition, admitted(turn)).prefill.value().record);
        EXPECT_TRUE(refer(patient(turn)));
        enrollAtTheOffice(sampleRecord(turn, "2031", "PRIMERO MEDIO"));
        // The answer is not checked, because all turns refer the same Rosa and just one row of her
        // may result, whichever comes first.
        refer(rosa);
    }

    void workAt(int station) {
        // Writes the file even if a turn throws, or the synchronisers would wait for this station
        // until something else failed.
        const auto signOff = qScopeGuard([&] { writeFile(finished.filePath(QString::number(station)), {}); });
        for (int round = 0; round < rounds; ++round)
            work(station * rounds + round);
    }

    void synchroniseWhileTheyWork(const QStringList& programs) {
        // Runs the programs at least once, and again until all 16 files are there or this process
        // has a failure.
        do {
            run(programs);
        } while (QDir(finished.path()).entryList(QDir::Files).size() < stations && !HasFailure());
    }

    void expectEachOnce(Db which, const QString& table, const QString& column, int count) {
        // The total shows losses and the distinct count shows duplicates: 32 rows with 31
        // different numbers give "32|31" instead of "32|32". As the table's name is simply
        // inserted, it may bring a WHERE along.
        EXPECT_THAT(rows(Sql("SELECT COUNT(*), COUNT(DISTINCT " + column + ") FROM " + table), which),
                    ElementsAre(QString("%1|%1").arg(count)))
            << table;
    }

    QTemporaryDir finished;
};
ON_BOTH_ENGINES(LoadTest);

TEST_P(LoadTest, SixteenStationsAndTwoSynchronisationsLoseNothingAndGiveNoNumberTwice) {
    runStations(2 + stations, [&](int process, const Services&) {
        if (process < 2)
            synchroniseWhileTheyWork(process == 0 ? fourSteps : stepsInOne);
        else
            workAt(process - 2);
    });
    // Picks up what the stations sent after the last pass of the synchronisers had read its rows.
    run(stepsInOne);

    for (const char* table : {"matalumno", "matapoderado", "matmadre", "matpadre", "matextras", "matotros"})
        expectEachOnce(Db::colegio, table, "unico", 2 * turns);
    for (const char* table : {"masalum", "encuestas", "familiares", "extras", "ficha"})
        expectEachOnce(Db::colegio, table, "unico", turns);
    expectEachOnce(Db::colegio, "boletas", "nboleta", turns);
    expectEachOnce(Db::colegio, "contratos", "nrocontrato", turns);
    expectEachOnce(Db::colegio, "listanuevos WHERE lohizo = 'SI'", "rutvale", turns);
    expectEachOnce(Db::colegio, "matalumno WHERE mat2024 = 'SI'", "rutalum", turns);

    for (const char* table : {"polis", "polisiden", "polis WHERE marca1 = 'SI'"})
        expectEachOnce(Db::portal, table, "unico", turns + 1);
    expectEachOnce(Db::centro, "controlcorpo", "unico", turns + 1);
    for (const char* table : {"polis WHERE estado = 'REALIZADO'", "imagenes22", "controlobs11"})
        expectEachOnce(Db::portal, table, "rut", turns);
}

class OverlapTest : public RoadsTest {
protected:
    OverlapTest() : RoadsTest({Db::portal, Db::centro}) {}

    // Returns once some session of this test waits for a lock, or the process has ended without
    // waiting. It looks through connections of its own, since those of the test are in the middle
    // of a transaction. qWait also handles events, which keeps the state of the process up to
    // date.
    void waitUntilBlockedOrEnded(QProcess& process) {
        Databases onlooker(installation);
        for (qint64 blocked = 0; blocked == 0 && process.state() != QProcess::NotRunning; QTest::qWait(10))
            onlooker[Db::portal].forEachRow(
                "SELECT COUNT(*) FROM pg_stat_activity WHERE "
                "application_name = current_schema() AND wait_event_type = 'Lock'",
                [&](const ResultRow& row) { blocked = row.number(0); });
    }
};
// Runs on Postgres alone, as pg_stat_activity exists only there.
INSTANTIATE_TEST_SUITE_P(, OverlapTest, testing::Values(Engine::Postgres), engineName);

TEST_P(OverlapTest, AStepThatStartsWhileTheCopyIsMarkingWaitsForItsTurn) {
    // More than the copy marks with one statement, and stored in the opposite order to the one it takes.
    std::vector<Referral> backlog;
    for (int number = 300; number > 0; --number)
        backlog.push_back({.rut = QString::number(number),
                           .codigo = "04-01-010",
                           .fecing = clock.today(),
                           .cesfam = nurse.clinic,
                           .unico = number});
    db(Db::portal).insertAll(polis(), backlog);
    // Books the two ends of the backlog, so that the step wants a row from the first marking
    // statement and one from a later statement.
    book("1");
    book("300");

    QProcess step;
    int updates = 0;
    databases.observe([&](Db, const Sql& statement) {
        // Counts just the statements that mark. At the second one the rows of the first are
        // already locked and not yet committed, which is the moment to start the other step. If
        // both took rows in different orders, they could now block each other.
        if (!statement.text.startsWith("UPDATE polis") || ++updates != 2) return;
        startFichero(step, home.path(), {"lote", "carga_cesfam_3"});
        waitUntilBlockedOrEnded(step);
    });
    run({"carga_cesfam_1"});
    // The observer refers to local variables, so it is removed once the copy is done.
    databases.observe({});

    const Outcome outcome = waitFor(step);
    // Status 0 shows that the step waited and then finished, instead of ending in a deadlock.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(rows("SELECT unico, marca1 FROM polis WHERE estado = 'CITADO' ORDER BY unico", Db::portal),
                ElementsAre("1|SI", "300|SI"));
}

} // namespace
} // namespace fichero
