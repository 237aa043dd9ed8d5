// One connection: sends statements, checks every result, and opens itself again after it was lost.
#pragma once

#include "core/failure.h"
#include "data/dialect.h"
#include "data/source.h"
#include "data/sql.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace fichero {

// A statement was refused, or its result could not be read.
class DatabaseError : public Failure {
public:
    using Failure::Failure;
};

// The station gave up waiting for another program that is writing the database.
class BusyError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class ConnectionError : public DatabaseError {
public:
    explicit ConnectionError(const QString& advice) : DatabaseError("no se conecta", advice) {}
};

// The last sentence of the message of a write that was undone whole. A batch run that saved something before
// says instead what it saved.
inline const QString nothingWritten = "No se grabó nada.";

// What became of the writes to one table in one transaction of a connection.
struct EndedWrite {
    enum Outcome {
        Committed,
        Undone,
        Uncertain, // the server stopped answering at the commit
    };
    QString table;
    Outcome outcome;
};

// Sees each statement, and each commit as "COMMIT", before it is sent. It may throw to make it fail.
using StatementObserver = std::function<void(Db db, const Sql& statement)>;

// What a station does while another program that is writing a database keeps it waiting, by the write lock of
// an embedded file or by a lock on a server: it shows that it waits and for which database, and decides how
// long. Windows and batch programs each have their own.
class Patience {
public:
    virtual ~Patience() = default;
    // Called again every fraction of a second while the wait lasts. Answers false to give up.
    virtual bool wait(Db db, std::chrono::milliseconds waited) = 0;
    // The database came free, or the wait was given up.
    virtual void endWait(Db db) = 0;
};

// What a station says while it waits for `db`.
QString waitingFor(Db db);

// Without a Patience, a station waits this long, saying nothing.
inline constexpr std::chrono::minutes silentPatience{2};

// A station without a window says once, through `tell`, that it waits and for which database, and waits as
// long as a station ever did.
class ConsolePatience : public Patience {
public:
    explicit ConsolePatience(std::function<void(const QString&)> tell) : tell_(std::move(tell)) {}
    bool wait(Db db, std::chrono::milliseconds waited) override;
    void endWait(Db db) override;

private:
    std::function<void(const QString&)> tell_;
    bool waiting_ = false;
};

class Connection {
public:
    Connection(Db db, const Installation& installation, const StatementObserver& observer,
               Patience* const& patience);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the connection unless it is open; the first statement does so too. A database file that is
    // missing is a ConnectionError, not a new database.
    void connect();
    void close();

    // For set-up alone: makes the embedded file if the database is embedded and has none.
    void createFileIfMissing();

    Db db() const { return db_; }
    Dialect dialect();
    QStringList tableNames();
    // Of a table, in their order, as the database has them.
    QStringList columnNames(const QString& table);

    // `each` must not send statements on this connection: some servers allow one open result at a time.
    void forEachRow(const Sql& query, const std::function<void(const ResultRow&)>& each);

    // Answers with the number of rows changed. Outside a transaction it is one of its own.
    int execute(const Sql& statement);

    // Each table that a transaction of this connection changed, or tried to, once the transaction ended; in
    // the order they ended, since the connection was made.
    const std::vector<EndedWrite>& endedWrites() const { return ended_; }

    // Commits when `work` returns and rolls back when it throws. Inside another transaction it joins it.
    // While another program's lock keeps a statement of it waiting, the whole of it is undone and `work` runs
    // again from its start, so `work` must leave nothing outside the database that a second run would double.
    template <class Work>
    auto transaction(Work work) {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            inTransaction(work);
        } else {
            std::optional<std::invoke_result_t<Work>> result;
            inTransaction([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

protected:
    // Inside a transaction: keeps other stations from writing the table until it ends. If another program's
    // lock keeps it waiting, the table counts among those that the transaction tried to write.
    void lockTable(const QString& table);

private:
    enum class State {
        Idle,
        Begun,   // in a transaction that has sent nothing yet
        Working, // in one that has
        Spoiled, // a part of it has failed, so it must not commit even if that failure was caught
    };

    QSqlDatabase handle() const;
    void open(const Source& source);
    bool answers();

    void inTransaction(const std::function<void()>& work);
    void begin();
    void commit();
    void rollBack();

    std::unique_ptr<QSqlQuery> queryFor(const Sql& statement);
    std::unique_ptr<QSqlQuery> send(const Sql& statement);
    // Tries again while another program holds what the statement waits for. False if it failed otherwise.
    bool patiently(const std::function<bool()>& attempt, const std::function<bool()>& busy, bool writing);
    // Whether `cause` was a refusal for another program's lock; `query` is the one refused, if it was one.
    bool isBusy(const QSqlError& cause, const QSqlQuery* query = nullptr) const;
    void undoTry();
    DatabaseError error(const QSqlError& cause) const;
    // Names the table that `query` was refused for because the database lacks it; empty if it was not.
    QString missingTable(const QSqlQuery& query, const Sql& statement) const;
    DatabaseError lacks(const QString& table) const;
    void noteWrite(const QString& table);
    void endWrites(EndedWrite::Outcome outcome);
    // The engine's text, or the user's words where its own are of no use to them.
    QString reason(const QSqlError& cause) const;
    QString withoutSecrets(const QSqlError& cause) const;

    Db db_;
    const Installation& installation_;
    const StatementObserver& observer_;
    Patience* const& patience_;
    QString name_; // of the Qt connection
    QString password_;
    std::optional<Dialect> dialect_; // set while open
    State state_ = State::Idle;
    std::unique_ptr<QSqlQuery> lastWrite_; // of the transaction under way
    QStringList written_;                  // likewise, the tables it changed or tried to
    std::vector<EndedWrite> ended_;
};

} // namespace fichero
