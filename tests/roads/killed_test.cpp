/*
 * Kills batch programs just before a commit and checks that a new start repairs everything. A
 * forked child runs the programs and raises SIGKILL on itself when its observer sees the chosen
 * COMMIT; the parent waits, runs the programs again and compares the tables with those of an
 * undisturbed run. The load must fit in one transaction, while the synchronisation is killed at
 * every commit in turn.
 */
#include "roads_test.h"
#include "start/areas/area.h"
#include "start/setup.h"

#include <QRegularExpression>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fichero {
namespace {

class KilledTest : public RoadsTest {
protected:
    using RoadsTest::RoadsTest;

    // Runs the programs in a process that gets SIGKILL with the writes of its n-th transaction sent but not
    // committed. False if it had fewer, and so ran to its end.
    bool killedBeforeCommit(int n, const QStringList& programs) {
        // An open connection must not be carried into another process.
        for (const Db which : everyDb)
            db(which).close();
        // Output still in the buffers would be copied into the child and could be printed twice.
        std::fflush(nullptr);

        const pid_t process = fork();
        if (process == 0) {
            databases.observe([&](Db, const Sql& statement) {
                // The child counts down its own copy of n, over the commits of all databases
                // together.
                if (statement.text == "COMMIT" && --n == 0) std::raise(SIGKILL);
            });
            // Ends the child without the destructors and exit handlers that belong to the test
            // runner in the parent. The status is 1 as soon as one program fails, and the rest are
            // then not run.
            _exit(std::ranges::any_of(programs,
                                      [&](const QString& name) { return runBatchProgram(name) != 0; }));
        }
        int status = -1;
        waitpid(process, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // A failed program or a different signal is neither outcome, and must not pass for a run
        // with fewer commits.
        EXPECT_TRUE(killed || status == 0) << "status " << status;
        return killed;
    }
};

class KilledLoadTest : public KilledTest {
protected:
    KilledLoadTest() : KilledTest({Db::colegio, Db::local}) {}
};
ON_BOTH_ENGINES(KilledLoadTest);

TEST_P(KilledLoadTest, TheReloadLeavesNothingBehindAndCanBeRunAgain) {
    fillSampleIfEmpty(services, Db::local);
    const QStringList before = snapshot();
    ASSERT_TRUE(killedBeforeCommit(1, {"carga_masiva_kaveno2026"}));
    EXPECT_EQ(snapshot(), before);

    // Waiting for a second commit that never comes lets the load run to its end, so this call is
    // also the repeated run whose rows are compared below.
    EXPECT_FALSE(killedBeforeCommit(2, {"carga_masiva_kaveno2026"})) << "it commits more than once";
    EXPECT_EQ(rows("SELECT unico, ano FROM matalumno ORDER BY unico"),
              rows("SELECT unico, ano FROM wmatalumno ORDER BY unico", Db::local));
}

class KilledSynchronisationTest : public KilledTest {
protected:
    KilledSynchronisationTest() : KilledTest({Db::portal, Db::centro, Db::local}) {}

    void startOver() {
        for (const Db which : {Db::portal, Db::centro, Db::local})
            db(which).transaction([&] {
                for (const TableLayout& table : tablesOf(which))
                    db(which).remove(table);
            });
        // The counter starts at 0 again before the referral is made, so that every round gives out
        // the same numbers and the tables can be compared.
        db(Db::portal).insert(web::unico(), {0});
        refer(rosa);
        book(rosa);
        perform(rosa, 1);
    }

    // Without the row numbers, which a server does not take back, and the log, which tells of both runs.
    QStringList tables() {
        return snapshot()
            .filter(QRegularExpression(R"(^(?!centro\.registrocesfam))"))
            .replaceInStrings(QRegularExpression(R"(^(centro\.(controlcorpo|risclinica).*)\|\d+$)"), "\\1");
    }

    void killAtEachCommit(const QStringList& programs) {
        startOver();
        // Counts the commits of a run without a kill, which gives the loop below its range. With 5
        // commits there are 5 rounds, each from fresh tables.
        const qsizetype commits = statementsOf([&] { run(programs); }).count("COMMIT");
        const QStringList undisturbed = tables();
        // Makes sure that the undisturbed run did its work, as otherwise equal tables would prove
        // nothing.
        ASSERT_THAT(rows("SELECT estado, marca1 FROM polis", Db::portal), ElementsAre("REALIZADO|SI"));

        for (int n = 1; n <= commits; ++n) {
            startOver();
            ASSERT_TRUE(killedBeforeCommit(n, programs));
            run(programs);
            ASSERT_EQ(tables(), undisturbed) << "killed before commit " << n;
        }
    }
};
ON_BOTH_ENGINES(KilledSynchronisationTest);

TEST_P(KilledSynchronisationTest, TheFourStepsStartedAgainEndInTheSameTables) {
    killAtEachCommit(fourSteps);
}

TEST_P(KilledSynchronisationTest, TheCombinedJobStartedAgainEndsInTheSameTables) {
    killAtEachCommit(stepsInOne);
}

} // namespace
} // namespace fichero
