// Tables read into structs and written from them.
#pragma once

#include "data/connection.h"
#include "data/table.h"

#include <map>

namespace fichero {

// What a form says where a row that it showed is no longer there to write over: what changed, in the words
// of what the user saw, and what to do now.
struct LostRow {
    QString what;
    QString advice;
};

// `clauses` and `where` are what follows the table's name: "WHERE ...", "ORDER BY ...", or nothing.
class Database : public Connection {
public:
    using Connection::Connection;

    // Row by row, for tables too large to hold at once.
    template <class Row, class Each>
    void forEach(const Table<Row>& table, const Sql& clauses, Each each) {
        checkShape(table);
        forEachRow(selectStatement(table) + clauses, [&](const ResultRow& result) {
            Row row{};
            read(table, result, &row);
            each(std::move(row));
        });
    }

    template <class Row>
    std::vector<Row> select(const Table<Row>& table, const Sql& clauses = {}) {
        std::vector<Row> rows;
        forEach(table, clauses, [&](Row&& row) { rows.push_back(std::move(row)); });
        return rows;
    }

    template <class Row>
    std::optional<Row> first(const Table<Row>& table, const Sql& clauses = {}) {
        std::optional<Row> found;
        forEach(table, clauses, [&](Row&& row) {
            if (!found) found = std::move(row);
        });
        return found;
    }

    qint64 count(const TableLayout& table, const Sql& where = {});

    template <class Row>
    void insert(const Table<Row>& table, const std::type_identity_t<Row>& row) {
        insertRows(table, {&row});
    }

    // Many rows a statement, all in one transaction. The error names a refused row by the table's first
    // index.
    template <class Row>
    void insertAll(const Table<Row>& table, const std::type_identity_t<std::vector<Row>>& rows) {
        insertRows(table, addresses(rows));
    }

    // Sets the table's columns to the values of `row`; narrow the table with only() or without() first.
    // Answers with the number of rows changed.
    template <class Row>
    int update(const Table<Row>& table, const std::type_identity_t<Row>& row, const Sql& where) {
        checkShape(byName(table));
        return execute(updateStatement(table, &row) + where);
    }

    // The same for a row that was read and shown, which `where` finds again. That it changes none means that
    // the row is no longer as it was read: a failure, told as `lost` says, so that the transaction is undone
    // and no save is announced.
    template <class Row>
    int rewrite(const Table<Row>& table, const std::type_identity_t<Row>& row, const Sql& where,
                const LostRow& lost) {
        const int changed = update(table, row, where);
        if (changed == 0) throw DatabaseError(lost.what + ' ' + nothingWritten, lost.advice);
        return changed;
    }

    // For each of `rows`, sets the other columns in the stored rows that match it in the `key` columns.
    // Many rows a statement, all in one transaction. Of two rows with one key the later counts.
    template <class Row>
    void updateAll(const Table<Row>& table, const std::type_identity_t<std::vector<Row>>& rows,
                   const QStringList& key) {
        updateAll(table.without(key), rows, table.only(key));
    }

    // Likewise for the columns of `written`, in the stored rows that match in the columns of `key` and pass
    // `where`. A column may stand in both, tied to two members: its new value and its old one.
    template <class Row>
    void updateAll(const Table<Row>& written, const std::type_identity_t<std::vector<Row>>& rows,
                   const Table<Row>& key, const Sql& where = {}) {
        updateRows(written, addresses(rows), key, where);
    }

    int remove(const TableLayout& table, const Sql& where = {});

    // Inside a transaction: keeps other stations from writing the table until it ends, so that a look-up
    // and the write that depends on it are one step.
    void lock(const TableLayout& table);

    // The next value of a one-column counter table, which is written into every row of it.
    qint64 draw(const TableLayout& counter);

    // Creates the table, with its indexes and its first row.
    void create(const TableLayout& table);

    // The local tables are made and filled by the operator, with tools of his own. Before one is read or
    // written it is held against its layout: whole rows go by position, so a table with its columns in
    // another order, or with others, would give each member another column's value. Reads and writes do
    // this themselves; a program calls it to refuse a table before it writes anything elsewhere.
    void checkShape(const TableLayout& layout);

private:
    using Rows = std::vector<const void*>;

    template <class Row>
    static Rows addresses(const std::vector<Row>& rows) {
        Rows result;
        result.reserve(rows.size());
        for (const Row& row : rows)
            result.push_back(&row);
        return result;
    }

    // For an update, which names its columns.
    static TableLayout byName(TableLayout table);
    static Sql selectStatement(const TableLayout& table);
    static Sql updateStatement(const TableLayout& table, const void* row);
    static void read(const TableLayout& table, const ResultRow& result, void* row);
    void insertRows(const TableLayout& table, const Rows& rows);
    void updateRows(const TableLayout& written, const Rows& rows, const TableLayout& key, const Sql& where);
};

// The row of a counter table: the last value given.
struct Counter {
    qint64 last = 0;
};

Table<Counter> counterTable(const QString& table, const QString& column, qint64 start);

// One connection to each database of an installation, opened when it is first used.
class Databases {
public:
    explicit Databases(const Installation& installation) : installation_(installation) {}

    Database& operator[](Db db) {
        return open_.try_emplace(db, db, installation_, observer_, patience_).first->second;
    }

    void observe(StatementObserver observer) { observer_ = std::move(observer); }
    // Or none, to wait in silence.
    void bePatient(Patience* patience) { patience_ = patience; }
    Patience* patience() const { return patience_; }

private:
    const Installation& installation_;
    StatementObserver observer_;
    Patience* patience_ = nullptr;
    std::map<Db, Database> open_;
};

} // namespace fichero
