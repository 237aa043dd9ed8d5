// The rows of a load on their way into a school table.
#pragma once

#include "temp/local_tables.h"

namespace fichero {

// Refuses, before a load writes anything, a school table that lacks a column that `table` writes: the engine
// would refuse the rows in its own words, which name neither. A table that is written by position may have
// columns of other names, as long as it has as many.
void refuseMissingColumns(Database& school, const TableLayout& table);

// The rows as a load writes the columns of `table`, refused first if they cannot be written there (see
// refuseMissingColumns and refuseTooLong).
template <class Row>
std::vector<Row> loadable(Database& school, const Table<Row>& table, std::vector<Row> rows,
                          const Origins& origins) {
    if (rows.empty()) return rows;
    refuseMissingColumns(school, table);
    refuseTooLong(table, rows, origins);
    return rows;
}

} // namespace fichero
