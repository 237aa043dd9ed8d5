// Tables of texts and whole numbers written as DBF files.
#pragma once

#include "data/table.h"

namespace fichero {

// Numbers have twelve digits, and texts are in the Windows code page. Written whole or not at all.
void writeDbfRows(const QString& path, const TableLayout& table, const std::vector<const void*>& rows,
                  QDate today);

template <class Row>
void writeDbf(const QString& path, const Table<Row>& table, const std::vector<Row>& rows, QDate today) {
    std::vector<const void*> addresses;
    for (const Row& row : rows)
        addresses.push_back(&row);
    writeDbfRows(path, table, addresses, today);
}

} // namespace fichero
