/*
 * Gives each test an installation in a temporary folder, with its databases as SQLite files or as
 * schemas on a PostgreSQL server; local is a file in both cases. An observer on the databases lets
 * a test list the program's statements, make one fail or cut a connection, and collects them for a
 * T-SQL parser. Queries made through rows() go round it. Other helpers run several stations as
 * processes and hold locks against the program.
 */
#include "support/installation_test.h"

#include "start/areas/area.h"
#include "start/setup.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

namespace fichero {
namespace {

Installation freshInstallation(const QTemporaryDir& home) {
    Installation::createSettingsFile(home.path(), everyArea().settings);
    return {home.path(), everyArea().settings};
}

void appendToFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append)) << path;
    file.write(text.toUtf8());
}

// True for statements in the engine's own dialect, which the T-SQL parser must not get. "DROP
// TABLE correl" begins with none of the verbs and is kept back; an UPDATE goes on.
bool isDialectsOwn(const QString& statement) {
    if (statement == tableNamesQuery(Dialect::Standard)) return true;
    static const QStringList verbs{"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"};
    return !verbs.contains(statement.section(' ', 0, 0));
}

} // namespace

InstallationTest::InstallationTest(const std::vector<Db>& used)
    : installation(freshInstallation(home)), used_(used),
      schemaPrefix_("t" + QUuid::createUuid().toString(QUuid::Id128)) {
    createFolders(installation);
    for (const Db which : used_) {
        if (GetParam() == Engine::Postgres && which != Db::local) pointAtServer(which);
        createTables(db(which), which);
    }
    // Set last, so that making the tables is neither watched nor collected.
    databases.observe([this](Db which, const Sql& statement) { observe(which, statement); });
}

InstallationTest::~InstallationTest() {
    submitToTsqlParser(sent_);

    // A server that kept the tables of a thousand tests would slow the later ones down.
    databases.observe({});
    // The observer is off by now; otherwise a database that the test had cut off would refuse to
    // drop its schema.
    for (const Db which : used_)
        if (GetParam() == Engine::Postgres && which != Db::local)
            messages.attempt([&] { db(which).execute(Sql("DROP SCHEMA " + schemaOf(which) + " CASCADE")); });
}

// For example "t", 32 hexadecimal digits and "_colegio": 41 characters, within the 63 that
// PostgreSQL keeps of a name. The letter in front lets it stand unquoted.
QString InstallationTest::schemaOf(Db which) const {
    return schemaPrefix_ + '_' + nameOf(which);
}

void InstallationTest::pointAtServer(Db which) {
    if (qEnvironmentVariableIsEmpty("FICHERO_TEST_PORT"))
        throw Failure("This test needs a server: run it through scripts/test or scripts/with-postgres.");

    const QString schema = schemaOf(which);
    const std::pair<QString, QString> values[]{
        {"motor", "odbc"},
        {"origen", ""},
        {"controlador", "PostgreSQL Unicode"},
        {"servidor", "127.0.0.1"},
        {"cuenta", "fichero"},
        {"clave", qEnvironmentVariable("FICHERO_TEST_PASSWORD")},
        {"base", "postgres"},
        {"opciones", serverOptions(which)},
    };
    for (const auto& [key, value] : values)
        set(nameOf(which), key, value);
    // The connection's search_path already names this schema; PostgreSQL accepts a path to one
    // that is yet to be made.
    db(which).execute(Sql("CREATE SCHEMA " + schema));
}

QString InstallationTest::serverOptions(Db which) const {
    const QString schema = schemaOf(which);
    // The search_path leads table names without a schema to this test's own tables, so that tests
    // can share one database.
    return "PORT=" + qEnvironmentVariable("FICHERO_TEST_PORT") + ";pqopt={options=-csearch_path=" + schema +
           " application_name=" + schema + "};";
}

void InstallationTest::addDriverOptions(Db which, const QString& pairs) {
    if (GetParam() != Engine::Postgres || which == Db::local) return;
    set(nameOf(which), "opciones", serverOptions(which) + pairs);
    db(which).close();
}

void InstallationTest::set(const QString& section, const QString& key, const QString& value) {
    // Adds the section again at the end of the file and leaves the earlier entry, so a key that is
    // set twice relies on the later one counting.
    appendToFile(installation.settingsFile(), '[' + section + "]\n" + key + " = " + value + '\n');
    installation = Installation(home.path(), everyArea().settings);
}

void InstallationTest::observe(Db which, const Sql& statement) {
    if (std::ranges::count(unreachable_, which) > 0) throw ConnectionError("The test cut the connection.");
    if (watcher_) watcher_(which, statement);
    if (GetParam() == Engine::Postgres && which != Db::local && !isDialectsOwn(statement.text))
        sent_ << statement.text.simplified();
}

QStringList InstallationTest::rows(const Sql& query, Db which) {
    // A test's own look is neither counted, nor made to fail, nor held to SQL Server's grammar.
    databases.observe({});
    QStringList lines;
    db(which).forEachRow(query, [&](const ResultRow& row) {
        QStringList values;
        for (int i = 0; i < row.size(); ++i) {
            // The server pads a decimal with zeros; SQLite does not.
            static const QRegularExpression padded(R"(^-?\d+\.\d{6}$)");
            // 25.000000 goes through decimal(), while 37163.39 stays as it is, so one expectation
            // fits both engines.
            values << (padded.match(row.text(i)).hasMatch() ? row.decimal(i).toString() : row.text(i));
        }
        lines << values.join('|');
    });
    databases.observe([this](Db observed, const Sql& statement) { observe(observed, statement); });
    return lines;
}

// SQLite's length() counts characters in a text but bytes in a blob; octet_length() counts bytes
// in both.
QString InstallationTest::storedLength(const QString& column, Db which) const {
    const bool server = GetParam() == Engine::Postgres && which != Db::local;
    return (server ? "octet_length(" : "length(") + column + ')';
}

QStringList InstallationTest::snapshot() {
    QStringList lines;
    for (const Db which : used_)
        for (const TableLayout& table : tablesOf(which))
            for (const QString& row : rows(Sql("SELECT * FROM " + table.name), which))
                lines << nameOf(which) + '.' + table.name + ": " + row;
    // Without ORDER BY the rows may come in any order; once sorted, two snapshots differ only if
    // the contents do.
    lines.sort();
    return lines;
}

int InstallationTest::runBatchProgram(const QString& name, const QStringList& options) {
    const auto& programs = everyArea().programs;
    const auto program = std::ranges::find(programs, name, &BatchProgram::name);
    if (program == programs.end()) throw Failure("There is no batch program " + name);
    return runBatch(*program, services, parseOptions(*program, options));
}

QStringList InstallationTest::statementsOf(const std::function<void()>& action) {
    QStringList statements;
    watcher_ = [&](Db, const Sql& statement) { statements << statement.text; };
    action();
    watcher_ = {};
    return statements;
}

// Counts from 1 and lets statement n alone fail. False means that the action ended before it
// reached statement n, so nothing was made to fail.
bool InstallationTest::runFailingAt(int n, const std::function<void()>& action) {
    int sent = 0;
    watcher_ = [&](Db, const Sql& statement) {
        if (++sent == n) throw DatabaseError("The test made a statement fail.", statement.text.left(80));
    };
    action();
    watcher_ = {};
    return sent >= n;
}

// With an action of three statements, rounds 1 to 3 each fail one and must leave a single failure
// message and unchanged tables. Round 4 meets no failure and ends the loop with n = 4, so the
// action has then been carried out once. The action has to catch the error itself and report it.
void InstallationTest::expectAllOrNothing(const std::function<void()>& action) {
    const QStringList before = snapshot();
    messages.take();
    int n = 1;
    for (; runFailingAt(n, action); ++n) {
        SCOPED_TRACE("statement " + std::to_string(n) + " failed");
        ASSERT_EQ(messages.shown.size(), 1U) << messages.take().join('\n');
        ASSERT_TRUE(messages.shown.front().failure) << messages.take().join('\n');
        ASSERT_EQ(snapshot(), before);
        messages.take();
    }
    EXPECT_GT(n, 1) << "the action sent no statement";
}

void InstallationTest::runStations(int count, const std::function<void(int, const Services&)>& work) {
    // An open connection must not be carried into another process.
    for (const Db which : used_)
        db(which).close();

    // Text still in the buffer would be copied by fork() and printed by each process.
    std::fflush(nullptr);
    std::vector<pid_t> stations;
    for (int station = 0; station < count; ++station) {
        stations.push_back(fork());
        if (stations.back() != 0) continue;
        // An exception must not leave the child, or it would carry on as a second copy of the
        // test.
        try {
            work(station, services);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "station " << station << ": " << error.what();
        }
        std::fflush(nullptr);
        // _exit() skips the destructors, so a child does not drop schemas or delete the folder
        // that the others still use. Its failures reach the parent only through the status.
        _exit(HasFailure() ? 1 : 0);
    }
    for (const pid_t station : stations) {
        int status = -1;
        waitpid(station, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

void InstallationTest::setReachable(Db which, bool reachable) {
    std::erase(unreachable_, which);
    if (!reachable) unreachable_.push_back(which);
}

void submitToTsqlParser(const QSet<QString>& statements) {
    const QString folder = qEnvironmentVariable("FICHERO_TEST_STATEMENTS");
    if (folder.isEmpty() || statements.isEmpty()) return;
    // The process ID in the file's name keeps test processes that run side by side apart.
    appendToFile(folder + '/' + QString::number(QCoreApplication::applicationPid()),
                 statements.values().join('\n') + '\n');
}

std::string engineName(const testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

WriteLock::WriteLock(const QString& file) {
    holdFile(file);
}

WriteLock::WriteLock(const Installation& installation, Db db, const QString& table, Kept kept) {
    const Source source = sourceOf(db, installation);
    // No connection string means a SQLite file, which is locked as a whole: `table` and `kept` do
    // not matter there.
    if (source.corcon.isEmpty()) {
        holdFile(source.file);
        return;
    }

    name_ = "write lock " + nameOf(db) + ' ' + table;
    QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", name_);
    database.setDatabaseName(source.corcon);
    QSqlQuery query(database);
    // A station that did not see the lock would wait in silence until the server gives it up.
    if (!database.open() || !query.exec("SET idle_in_transaction_session_timeout = 10000") ||
        !database.transaction())
        throw Failure("Could not reach " + nameOf(db) + ": " + database.lastError().text());
    // ACCESS EXCLUSIVE keeps even a plain SELECT waiting. Either lock lasts until release() ends
    // the transaction.
    const QString lock = kept == Writers ? lockStatement(Dialect::Standard, table)
                                         : "LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE";
    if (!query.exec(lock)) throw Failure("Could not lock " + table + ": " + query.lastError().text());
}

void WriteLock::holdFile(const QString& file) {
    name_ = "write lock " + file;
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name_);
    database.setDatabaseName(file);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would put it off until the first
    // write.
    if (!database.open() || !QSqlQuery(database).exec("BEGIN IMMEDIATE"))
        throw Failure("Could not hold " + file + ": " + database.lastError().text());
}

void WriteLock::release() {
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase::database(name_).rollback();
    QSqlDatabase::database(name_).close();
    // Qt wants no QSqlDatabase copy alive at this point; the temporaries above ended with their
    // statements.
    QSqlDatabase::removeDatabase(name_);
}

} // namespace fichero
