// The fixture of every test that touches a database: a throwaway installation, on either engine.
#pragma once

#include "platform/services.h"
#include "support/doubles.h"
#include "support/printers.h"
#include "support/printing.h"
#include "support/programs.h"

#include <QTemporaryDir>

namespace fichero {

enum class Engine { Sqlite, Postgres };

// On PostgreSQL each database is a schema of its own in the server that scripts/with-postgres starts.
class InstallationTest : public testing::TestWithParam<Engine> {
protected:
    // Creates the folders, and the tables of `used` without sample rows. The other databases are missing.
    explicit InstallationTest(const std::vector<Db>& used = {Db::colegio});
    ~InstallationTest() override;

    Database& db(Db which = Db::colegio) { return databases[which]; }

    // Writes a setting into `fichero.ini`, for this process and for those that it starts.
    void set(const QString& section, const QString& key, const QString& value);
    void set(const Setting& setting, const QString& value) { set(setting.section, setting.key, value); }

    // The result of a query, a row as its values joined by "|"; a date is "2024-03-15", also the empty one.
    QStringList rows(const Sql& query, Db which = Db::colegio);

    // An expression for the length of a text column as stored, its trailing blanks included; the server
    // counts bytes.
    QString storedLength(const QString& column, Db which = Db::colegio) const;

    // Every row of every table in use, sorted: equal snapshots mean that nothing was written.
    QStringList snapshot();

    // Runs a batch program in this process, and answers with its exit status.
    int runBatchProgram(const QString& name, const QStringList& options = {});

    // The statements sent, commits included, while `action` runs.
    QStringList statementsOf(const std::function<void()>& action);

    // Runs `action` with its n-th statement failing, counted from 1. False if it sent fewer.
    bool runFailingAt(int n, const std::function<void()>& action);

    // Runs `action` with each of its statements failing in turn, and expects an error message, no other
    // message and no change each time. Its last run is undisturbed, and its messages are left to the test.
    void expectAllOrNothing(const std::function<void()>& action);

    // Runs `work` in `count` processes at once, each with connections of its own, and waits for them. A
    // station fails by throwing or by a failed expectation. It must open no window.
    void runStations(int count, const std::function<void(int station, const Services&)>& work);

    // Makes every statement on the database fail with "no se conecta" from now on, or no longer.
    void setReachable(Db which, bool reachable);

    // Gives the ODBC driver of a database on the server these pairs besides its own, in place of those of
    // an earlier call, from its next connection on. On the embedded engine it does nothing.
    void addDriverOptions(Db which, const QString& pairs);

    QTemporaryDir home;
    Installation installation;
    Databases databases{installation};
    RecordedMessages messages;
    FixedClock clock;
    RecordedPrinter printer{installation, messages, clock};
    Services services{installation, databases, messages, clock, printer};

private:
    QString schemaOf(Db which) const;
    QString serverOptions(Db which) const;
    void pointAtServer(Db which);
    void observe(Db which, const Sql& statement);

    std::vector<Db> used_;
    std::vector<Db> unreachable_;
    QString schemaPrefix_;
    StatementObserver watcher_;
    QSet<QString> sent_;
};

// Another program in the middle of writing a database, as a long synchronisation would be: a connection of
// its own that holds an embedded file's write lock, or a server's lock on one table, until it is released.
// On a server it may keep out readers of the table too, as a rebuild of it does, and as every writer does
// on a server whose readers wait for what is being written; an embedded file is always left to its readers.
class WriteLock {
public:
    enum Kept { Writers, Everyone };

    explicit WriteLock(const QString& file);
    WriteLock(const Installation& installation, Db db, const QString& table, Kept kept = Writers);
    ~WriteLock() { release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    void release();

private:
    void holdFile(const QString& file);

    QString name_;
};

// A station that gives up at once whenever it would wait, and hears which database it was.
class GivingUp : public Patience {
public:
    bool wait(Db db, std::chrono::milliseconds /*waited*/) override {
        waitedFor << nameOf(db);
        return false;
    }
    void endWait(Db /*db*/) override {}
    QStringList waitedFor;
};

// Leaves statements for SQL Server's parser, which scripts/test runs after the tests.
void submitToTsqlParser(const QSet<QString>& statements);

std::string engineName(const testing::TestParamInfo<Engine>& info);

#define ON_BOTH_ENGINES(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Engine::Sqlite, Engine::Postgres), engineName)

// For a suite in which the engine plays no part.
#define ON_SQLITE(Suite) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Engine::Sqlite), engineName)

} // namespace fichero
