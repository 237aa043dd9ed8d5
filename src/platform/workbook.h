// A list exported as an Excel 5 workbook.
#pragma once

#include "data/sql.h"

#include <QStringList>

namespace fichero {

using WorkbookRow = std::vector<Value>;

// Writes the column names and then the rows, as writeFile() does. What does not fit in a sheet's 16,384 rows
// goes on to further sheets, each under the column names again. The empty text and the empty date leave their
// cells empty. The format holds 255 characters a cell, of the Western European alphabet: any other is a "?".
void writeWorkbook(const QString& path, const QStringList& columns, const std::vector<WorkbookRow>& rows);

} // namespace fichero
