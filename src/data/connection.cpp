#include "data/connection.h"

#include "data/odbc_state.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace fichero {
namespace {

// How long a station waits for a server to answer its call, and for its turn to write an embedded file.
const QString serverOptions = "SQL_ATTR_LOGIN_TIMEOUT=5";
const QString embeddedOptions = "QSQLITE_BUSY_TIMEOUT=" + QString::number(lockWaitStep.count());
// The engine opens any file and looks into it only at the first statement.
const QString firstRead = "SELECT COUNT(*) FROM sqlite_master";

const QString notRead = "No se pudo leer la base de datos «%1».";
const QString notWritten = "No se pudo grabar en la base de datos «%1». " + nothingWritten;
const QString maybeWritten =
    "Se cortó la conexión con la base de datos «%1» al terminar de grabar. Revise si "
    "quedó grabado antes de repetirlo.";

const QString occupied = "La base de datos «%1» está ocupada: otro programa está grabando en ella. %2";

// A statement of a transaction was refused for another program's lock. On a server that may have undone the
// transaction, which then starts again from its beginning: the one of the connection refused. A transaction
// of another connection, open inside it, is undone on the way out and runs again with the rest of its work.
struct LockRefused {
    const Connection* refused;
};

// One wait for another program's lock: the station's Patience hears of it until it ends.
class Wait {
public:
    Wait(Db db, Patience* patience, std::chrono::milliseconds already)
        : db_(db), patience_(patience), already_(already) {
        clock_.start();
    }
    ~Wait() {
        if (patience_) patience_->endWait(db_);
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // False once the station gives up.
    bool goesOn() const {
        const auto waited = this->waited();
        return patience_ ? patience_->wait(db_, waited) : waited < silentPatience;
    }

    BusyError givenUp(bool writing) const {
        const qint64 seconds = std::max<qint64>(1, qRound64(waited().count() / 1000.0));
        return BusyError(occupied.arg(nameOf(db_), writing ? nothingWritten : "No se pudo leer."),
                         QString("Se esperó %1 %2. Inténtelo de nuevo en un momento.")
                             .arg(seconds)
                             .arg(seconds == 1 ? "segundo" : "segundos"));
    }

private:
    std::chrono::milliseconds waited() const {
        return already_ + std::chrono::milliseconds(clock_.elapsed());
    }

    Db db_;
    Patience* patience_;
    std::chrono::milliseconds already_;
    QElapsedTimer clock_;
};

// The engine's SQLITE_READONLY: it may not write the file, or the folder where it keeps the file's log.
bool isReadOnly(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number && (code & 0xff) == 8;
}

// The engine's SQLITE_NOTADB.
bool isNotADatabase(const QSqlError& error) {
    return error.nativeErrorCode() == "26";
}

// Which of the two it may not write. The engine writes the folder even to read: the log of every reader lies
// beside the file.
QString unwritable(const QString& file) {
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isWritable())
        return "No se puede escribir en la carpeta " + folder +
               ", y la base de datos necesita hacerlo aun para leer. Pida permiso de escritura en esa "
               "carpeta.";
    return "No se puede escribir en el archivo " + QDir::toNativeSeparators(file) +
           ". Pida permiso de escritura en él.";
}

bool run(QSqlQuery& query, const Sql& statement, Dialect dialect) {
    if (statement.values.empty()) return query.exec(statement.text);
    if (query.lastQuery() != statement.text && !query.prepare(statement.text)) return false;
    for (int i = 0; i < std::ssize(statement.values); ++i)
        query.bindValue(i, boundForm(dialect, statement.values[i]));
    return query.exec();
}

// The table that a statement changes, if it changes one.
QString tableWrittenBy(const QString& statement) {
    static const QRegularExpression write(R"(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+(\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    return write.match(statement).captured(1);
}

// The tables that a statement reads or writes.
QStringList tablesNamedBy(const QString& statement) {
    static const QRegularExpression named(R"(\b(?:FROM|JOIN|INTO|UPDATE|TABLE)\s+(\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (auto match = named.globalMatch(statement); match.hasNext();)
        tables << match.next().captured(1);
    return tables;
}

} // namespace

Connection::Connection(Db db, const Installation& installation, const StatementObserver& observer,
                       Patience* const& patience)
    : db_(db), installation_(installation), observer_(observer), patience_(patience),
      name_(QUuid::createUuid().toString()) {}

Connection::~Connection() {
    close();
}

QSqlDatabase Connection::handle() const {
    return QSqlDatabase::database(name_, /*open=*/false);
}

void Connection::connect() {
    if (dialect_) return;
    const Source source = sourceOf(db_, installation_);
    if (source.corcon.isEmpty() && !QFile::exists(source.file)) throw ConnectionError(source.advice);
    open(source);
}

void Connection::createFileIfMissing() {
    const Source source = sourceOf(db_, installation_);
    if (!source.corcon.isEmpty() || QFile::exists(source.file)) return;
    open(source);
    // With a write-ahead log, readers and the one writer do not wait for each other.
    send("PRAGMA journal_mode = WAL");
}

void Connection::open(const Source& source) {
    close();
    const bool embedded = source.corcon.isEmpty();
    password_ = source.password;

    // Qt's ODBC driver never shows a login dialog.
    QSqlDatabase database = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", name_);
    database.setDatabaseName(embedded ? source.file : source.corcon);
    database.setConnectOptions(embedded ? embeddedOptions : serverOptions);
    database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!database.open()) throw ConnectionError(source.advice + '\n' + withoutSecrets(database.lastError()));

    const bool sqlServer = database.driver()->dbmsType() == QSqlDriver::MSSqlServer;
    const Dialect dialect = embedded ? Dialect::Sqlite : sqlServer ? Dialect::SqlServer : Dialect::Standard;
    // Once a connection, so that a statement that does not wait costs nothing more.
    if (const QString wait = lockWaitStatement(dialect); !wait.isEmpty()) {
        QSqlQuery query(database);
        if (!query.exec(wait))
            throw ConnectionError(source.advice + '\n' + withoutSecrets(query.lastError()));
    }
    dialect_ = dialect;
    // A file that is not a database, or one in a folder where the engine may not keep its log, is told now
    // as what it is, a database that cannot be read, before a program writes anything here or elsewhere.
    if (!embedded) return;
    QString why;
    {
        QSqlQuery query(database);
        if (query.exec(firstRead) || isBusy(query.lastError())) return;
        why = reason(query.lastError());
    }
    database = QSqlDatabase();
    close();
    throw DatabaseError(notRead.arg(nameOf(db_)), why);
}

void Connection::close() {
    lastWrite_.reset();
    dialect_.reset();
    QSqlDatabase::removeDatabase(name_);
}

bool Connection::answers() {
    return QSqlQuery(handle()).exec("SELECT 1");
}

Dialect Connection::dialect() {
    connect();
    return *dialect_;
}

QStringList Connection::tableNames() {
    QStringList names;
    forEachRow(Sql(tableNamesQuery(dialect())), [&](const ResultRow& row) { names << row.text(0); });
    return names;
}

QStringList Connection::columnNames(const QString& table) {
    lastWrite_.reset();
    const QSqlRecord record = send(Sql("SELECT * FROM " + table + " WHERE 1 = 0"))->record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

void Connection::forEachRow(const Sql& query, const std::function<void(const ResultRow&)>& each) {
    lastWrite_.reset();
    const auto result = send(query);
    const ResultRow row(*result);
    while (result->next())
        each(row);
    if (result->lastError().isValid()) throw error(result->lastError());
}

int Connection::execute(const Sql& statement) {
    return transaction([&] {
        const QString table = tableWrittenBy(statement.text);
        try {
            lastWrite_ = send(statement);
        } catch (...) {
            noteWrite(table);
            throw;
        }
        const int changed = lastWrite_->numRowsAffected();
        if (changed != 0) noteWrite(table);
        return std::max(0, changed);
    });
}

void Connection::inTransaction(const std::function<void()>& work) {
    if (state_ != State::Idle) {
        try {
            work();
        } catch (...) {
            if (state_ != State::Idle) state_ = State::Spoiled;
            throw;
        }
        return;
    }

    std::optional<Wait> wait;
    for (;;) {
        begin();
        try {
            work();
            commit();
            return;
        } catch (const LockRefused& refusal) {
            // Another connection's transaction, around this one, runs this one again with the rest of its
            // work. This try is then followed by another, and leaves no trace.
            if (refusal.refused != this) {
                undoTry();
                throw;
            }
            // Undone before the wait, so that this station holds nothing that the other one waits for.
            const QStringList tried = written_;
            undoTry();
            if (!wait) wait.emplace(db_, patience_, lockWaitStep);
            if (!wait->goesOn()) {
                written_ = tried;
                endWrites(EndedWrite::Undone);
                throw wait->givenUp(true);
            }
        } catch (...) {
            rollBack();
            throw;
        }
    }
}

void Connection::begin() {
    if (dialect() == Dialect::Sqlite) {
        // The write lock at once: a transaction that asks for it after reading is refused without a wait.
        QSqlQuery query(handle());
        if (!patiently([&] { return query.exec("BEGIN IMMEDIATE"); },
                       [&] { return isBusy(query.lastError()); }, true))
            throw DatabaseError(notWritten.arg(nameOf(db_)), reason(query.lastError()));
    } else if (!handle().transaction()) {
        close();
        connect();
        if (!handle().transaction()) throw error(handle().lastError());
    }
    state_ = State::Begun;
}

void Connection::commit() {
    if (state_ == State::Spoiled) throw DatabaseError(notWritten.arg(nameOf(db_)));
    if (observer_) observer_(db_, "COMMIT");
    lastWrite_.reset();
    const bool committed =
        patiently([&] { return handle().commit(); }, [&] { return isBusy(handle().lastError()); }, true);
    const QSqlError cause = handle().lastError();
    // The driver's word counts only while the server still answers. Otherwise a commit may have gone through
    // with just its answer lost, or a driver that knew the connection dead may have found nothing to commit.
    if (!answers()) {
        endWrites(EndedWrite::Uncertain);
        throw DatabaseError(maybeWritten.arg(nameOf(db_)), committed ? "" : withoutSecrets(cause));
    }
    if (!committed) throw error(cause);
    endWrites(EndedWrite::Committed);
    state_ = State::Idle;
}

void Connection::rollBack() {
    endWrites(EndedWrite::Undone);
    undoTry();
}

// A try that is followed by another leaves no trace among the ended writes.
void Connection::undoTry() {
    written_.clear();
    lastWrite_.reset();
    state_ = State::Idle;
    // Closing discards the transaction just as well, and leaves a clean start for the next action.
    if (dialect_ && !handle().rollback()) close();
}

std::unique_ptr<QSqlQuery> Connection::queryFor(const Sql& statement) {
    // A write of many rows sends one long text again and again, and is prepared only once.
    if (auto last = std::move(lastWrite_); last && last->lastQuery() == statement.text) return last;
    auto query = std::make_unique<QSqlQuery>(handle());
    query->setForwardOnly(true);
    return query;
}

std::unique_ptr<QSqlQuery> Connection::send(const Sql& statement) {
    connect();
    if (observer_) observer_(db_, statement);

    // A server may have dropped the connection while it lay idle. If no work is lost with it, the statement
    // gets a second try on a new one.
    const bool begun = state_ == State::Begun;
    for (bool mayRetry = (begun || state_ == State::Idle) && dialect_ != Dialect::Sqlite;; mayRetry = false) {
        auto query = queryFor(statement);
        const auto attempt = [&] { return run(*query, statement, *dialect_); };
        const auto busy = [&] { return isBusy(query->lastError(), query.get()); };
        if (state_ == State::Idle ? patiently(attempt, busy, false) : attempt()) {
            if (begun) state_ = State::Working;
            return query;
        }
        // Inside a transaction the engine wants it undone rather than a statement tried again.
        if (state_ != State::Idle && busy()) throw LockRefused{this};
        if (const QString table = missingTable(*query, statement); !table.isEmpty()) throw lacks(table);
        const QSqlError cause = query->lastError();
        query.reset();
        if (!mayRetry) throw error(cause);

        if (begun) rollBack();
        const bool lost = !dialect_ || !answers();
        if (lost) close();
        connect();
        if (begun) begin();
        if (!lost) throw error(cause);
    }
}

void Connection::lockTable(const QString& table) {
    const QString statement = lockStatement(dialect(), table);
    if (statement.isEmpty()) return;
    try {
        execute(Sql(statement));
    } catch (const LockRefused&) {
        // For a give-up to name: the transaction takes the lock to write the table.
        noteWrite(table);
        throw;
    }
}

void Connection::noteWrite(const QString& table) {
    if (!table.isEmpty() && !written_.contains(table)) written_ << table;
}

void Connection::endWrites(EndedWrite::Outcome outcome) {
    for (const QString& table : std::exchange(written_, {}))
        ended_.push_back({table, outcome});
}

bool Connection::patiently(const std::function<bool()>& attempt, const std::function<bool()>& busy,
                           bool writing) {
    QElapsedTimer clock;
    clock.start();
    if (attempt()) return true;
    if (!busy()) return false;

    const Wait wait(db_, patience_, std::chrono::milliseconds(clock.elapsed()));
    do {
        if (!wait.goesOn()) throw wait.givenUp(writing);
        if (attempt()) return true;
    } while (busy());
    return false;
}

bool Connection::isBusy(const QSqlError& cause, const QSqlQuery* query) const {
    if (!dialect_) return false;
    if (*dialect_ == Dialect::Sqlite || !query) return refusedAsBusy(*dialect_, cause.nativeErrorCode(), {});
    const OdbcRefusal refusal = refusalOf(*query);
    return refusedAsBusy(*dialect_, refusal.nativeCode, refusal.sqlState);
}

QString waitingFor(Db db) {
    return "Esperando la base de datos «" + nameOf(db) + "»: otro programa está grabando en ella.";
}

bool ConsolePatience::wait(Db db, std::chrono::milliseconds waited) {
    if (!std::exchange(waiting_, true)) tell_(waitingFor(db));
    return waited < silentPatience;
}

void ConsolePatience::endWait(Db /*db*/) {
    waiting_ = false;
}

DatabaseError Connection::error(const QSqlError& cause) const {
    const QString& text = state_ == State::Idle ? notRead : notWritten;
    return DatabaseError(text.arg(nameOf(db_)), reason(cause));
}

QString Connection::missingTable(const QSqlQuery& query, const Sql& statement) const {
    const QSqlError cause = query.lastError();
    const OdbcRefusal refusal = *dialect_ == Dialect::Sqlite ? OdbcRefusal{} : refusalOf(query);
    if (!refusedForMissingTable(*dialect_, refusal.nativeCode, refusal.sqlState, cause.databaseText()))
        return {};
    // Every engine names it, though in words of its own.
    for (const QString& table : tablesNamedBy(statement.text))
        if (cause.databaseText().contains(
                QRegularExpression("\\b" + table + "\\b", QRegularExpression::CaseInsensitiveOption)))
            return table;
    return {};
}

DatabaseError Connection::lacks(const QString& table) const {
    const QString undone = state_ == State::Idle ? "" : ' ' + nothingWritten;
    if (db_ == Db::local)
        return DatabaseError("Falta la tabla local «" + table + "»." + undone,
                             "«fichero instalar» la crea vacía.");
    return DatabaseError("Falta la tabla «" + table + "» en la base de datos «" + nameOf(db_) + "»." + undone,
                         "«fichero instalar» la crea vacía. Si la base de datos debía tenerla, revise en la "
                         "sección [" +
                             nameOf(db_) + "] de " + installation_.settingsFile() + " a cuál se conecta.");
}

QString Connection::reason(const QSqlError& cause) const {
    if (dialect_ == Dialect::Sqlite && isReadOnly(cause))
        return unwritable(sourceOf(db_, installation_).file);
    if (dialect_ == Dialect::Sqlite && isNotADatabase(cause))
        return "El archivo " + QDir::toNativeSeparators(sourceOf(db_, installation_).file) +
               " no es una base de datos, o está dañado.";
    return withoutSecrets(cause);
}

QString Connection::withoutSecrets(const QSqlError& cause) const {
    QString text = cause.databaseText().isEmpty() ? cause.text() : cause.databaseText();
    if (!password_.isEmpty()) text.replace(password_, "***");
    return text.simplified();
}

} // namespace fichero
