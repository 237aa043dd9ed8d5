// Reading the local tables that the operator fills for a batch program.
#pragma once

#include "temp/batch.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace fichero {

// The rows in the order in which they were stored: it decides which of several is the first, or the last.
template <class Row>
std::vector<Row> localRows(const BatchRun& run, const Table<Row>& table, const Sql& where = {}) {
    return run.connect(Db::local).select(table, where + "ORDER BY rowid");
}

inline Sql ofYear(const QString& year) {
    return Sql("WHERE ano = ?", year);
}

// An id of 0 and a RUT without a digit tell nobody apart.
inline bool namesNobody(qint64 id) {
    return id == 0;
}
inline bool namesNobody(const QString& rut) {
    return isEmptyRut(rut);
}

// The first of `rows` for each value of `key`, a member or a function of the row: an id or a RUT. The rows
// whose key names nobody are nobody's first, least of all that of another row without one.
template <class Row, class Key>
auto firstOfEach(std::vector<Row> rows, Key key) {
    std::unordered_map<std::decay_t<std::invoke_result_t<Key, const Row&>>, Row> firsts;
    for (Row& row : rows) {
        auto value = std::invoke(key, row);
        if (!namesNobody(value)) firsts.try_emplace(std::move(value), std::move(row));
    }
    return firsts;
}

// Likewise for each RUT that `rut` gives, however its "K" is written.
template <class Row, class Rut>
ByRut<Row> firstOfEachRut(std::vector<Row> rows, Rut rut) {
    ByRut<Row> firsts;
    for (Row& row : rows)
        if (const QString value = std::invoke(rut, row); !firsts.contains(value))
            firsts.insert(value, std::move(row));
    return firsts;
}

// Where a load takes the value of a column of the school's table: a local table, and its column; or, for a
// program that writes what its command line gives, the option without its "--" and no table.
struct LocalColumn {
    QString table, column;
};
using Origins = std::map<QString, LocalColumn>; // by the column of the school's table

// The columns of `local` whose members those of `school` are: a copy takes its values unchanged.
template <class Row, class LocalRow>
requires std::derived_from<LocalRow, Row> Origins originsIn(const Table<Row>& school,
                                                            const Table<LocalRow>& local) {
    LocalRow sample{};
    Origins origins;
    for (const ColumnLayout& column : school.columns) {
        const auto field = column.field(static_cast<Row*>(&sample));
        for (const ColumnLayout& own : local.columns)
            if (own.field(&sample) == field) origins[column.name] = {local.name, own.name};
    }
    return origins;
}

// For a load that makes its rows itself: {{column of the school's table, column of `local`}, ...}.
inline Origins takenFrom(const TableLayout& local, const std::vector<std::pair<QString, QString>>& columns) {
    Origins origins;
    for (const auto& [column, own] : columns)
        origins[column] = {local.name, own};
    return origins;
}

// For a program that writes the values of its options: {{column of the table, option}, ...}.
inline Origins givenAs(const std::vector<std::pair<QString, QString>>& columns) {
    Origins origins;
    for (const auto& [column, option] : columns)
        origins[column] = {{}, option};
    return origins;
}

// The local tables hold texts of any length, and the school's table would refuse one too long for its column
// in its own words, naming its own table. A load refuses it first, before it writes anything, naming what
// the operator must correct: the local table, the column and the value. Columns without an origin hold what
// the program made, which fits. A value of an option is wrong usage, and is refused as such.
void refuseTooLong(const TableLayout& school, const std::vector<const void*>& rows, const Origins& origins);

template <class Row>
void refuseTooLong(const Table<Row>& school, const std::vector<Row>& rows, const Origins& origins) {
    std::vector<const void*> addresses;
    for (const Row& row : rows)
        addresses.push_back(&row);
    refuseTooLong(school, addresses, origins);
}

} // namespace fichero
