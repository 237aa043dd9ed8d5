// All that differs between database engines. Every other statement is one text for all of them.
#pragma once

#include "data/table.h"

#include <QVariant>

#include <chrono>

namespace fichero {

enum class Dialect {
    Sqlite,
    SqlServer,
    Standard, // PostgreSQL, and the best guess for any other server
};

// How long an engine waits for a lock that another program holds before it refuses the statement as busy.
// Its wait says nothing and paints no window, so it is kept short; the station's Patience waits beyond it.
inline constexpr std::chrono::milliseconds lockWaitStep{250};

// The statement that gives a new connection to a server that wait. Empty for SQLite, which takes it as an
// option of the connection.
QString lockWaitStatement(Dialect dialect);

// Whether a statement was refused because another program held what it waited for: SQLite's busy code,
// PostgreSQL's SQLSTATE 55P03, SQL Server's error 1222. Also when the server undid the transaction for
// what another program did meanwhile, so that it may simply run again: chosen as a deadlock's victim
// (40P01; SQL Server's 1205) or refused for serialization (40001).
bool refusedAsBusy(Dialect dialect, const QString& nativeCode, const QString& sqlState);

// Whether a statement was refused because a table that it names is not in the database: SQLite's "no such
// table", which only its text tells, PostgreSQL's SQLSTATE 42P01, SQL Server's error 208.
bool refusedForMissingTable(Dialect dialect, const QString& nativeCode, const QString& sqlState,
                            const QString& text);

// The value as the engine's driver must be given it.
QVariant boundForm(Dialect dialect, const Value& value);

// The statements that create the table and its indexes.
QStringList createStatements(Dialect dialect, const TableLayout& table);

// The query for the names of the tables that this connection reaches without naming a schema.
QString tableNamesQuery(Dialect dialect);

// The statement that keeps other writers out of the table until the transaction ends. Empty where the
// transaction itself already does.
QString lockStatement(Dialect dialect, const QString& table);

// The statement that keeps later ones from being committed one by one when an error has ended the
// transaction, as a full disk does. Empty where the driver sees to that.
QString resumeStatement(Dialect dialect);

// What follows the alias of a VALUES list to name its columns "column1", "column2" and so on. Empty where
// they have those names already and can have no others.
QString valuesColumnList(Dialect dialect, size_t columns);

// What stands for an identity column in an insert by position. Empty where the column is just left out.
QString identityPlaceholder(Dialect dialect);

} // namespace fichero
