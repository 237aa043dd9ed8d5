// Reading the local tables that the operator fills for a batch program.
#pragma once

#include "temp/batch.h"

#include <algorithm>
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

// People without a RUT cannot be told apart. An empty RUT box may have been stored as the dots and the dash
// of its mask.
inline bool isBlankRut(const QString& rut) {
    return std::ranges::none_of(rut, [](QChar c) { return c.isDigit(); });
}

// The first of `rows` for each value of `key`, a member or a function of the row.
template <class Row, class Key>
auto firstOfEach(std::vector<Row> rows, Key key) {
    std::unordered_map<std::decay_t<std::invoke_result_t<Key, const Row&>>, Row> firsts;
    for (Row& row : rows) {
        auto value = std::invoke(key, row);
        firsts.try_emplace(std::move(value), std::move(row));
    }
    return firsts;
}

} // namespace fichero
