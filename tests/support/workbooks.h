// Exported workbooks, read back by xlrd.
#pragma once

#include <QStringList>

namespace fichero {

// Each sheet's rows, a row as its cells joined by "|": a text is in single quotes, a number is bare, a date
// is 2024-03-15 and an empty cell is nothing. Fails the test unless the file is a sound Excel 5 workbook.
QList<QStringList> workbookSheets(const QString& path);

// The same for a workbook that must have one sheet.
QStringList workbookRows(const QString& path);

} // namespace fichero
