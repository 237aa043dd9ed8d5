// The rows of a load on their way into a school table.
#pragma once

#include "temp/local_tables.h"

namespace fichero {

// Refuses, before a load writes anything, a school table that lacks a column that `table` writes: the engine
// would refuse the rows in its own words, which name neither. A table that is written by position may have
// columns of other names, as long as it has as many.
void refuseMissingColumns(Database& school, const TableLayout& table);

// The rows as a load writes the columns of `table`, refused first if they cannot be written there (see
// refuseMissingColumns and refuseTooLong). A text left empty goes in as one blank: a server's column of a
// fixed width holds no empty text, and the programs that read the school's tables find the blank there.
template <class Row>
std::vector<Row> loadable(Database& school, const Table<Row>& table, std::vector<Row> rows,
                          const Origins& origins) {
    if (rows.empty()) return rows;
    refuseMissingColumns(school, table);
    refuseTooLong(table, rows, origins);
    for (Row& row : rows)
        for (const ColumnLayout& column : table.columns)
            if (column.type == ColumnType::Text)
                if (QString& text = *std::get<QString*>(column.field(&row)); text.isEmpty()) text = " ";
    return rows;
}

} // namespace fichero
