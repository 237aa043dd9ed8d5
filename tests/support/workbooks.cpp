/*
 * Lets the Python script read_workbook.py read a workbook and splits its output into sheets at
 * form feeds and into rows at newlines.
 */
#include "support/workbooks.h"

#include "support/printers.h"
#include "support/programs.h"

namespace fichero {

QList<QStringList> workbookSheets(const QString& path) {
    const Outcome read = runProgram("/usr/bin/python3", {judge("read_workbook.py"), path});
    EXPECT_EQ(read.status, 0) << read.err;
    QList<QStringList> sheets;
    // The last character of a sheet's text goes first, so that a closing newline makes no empty
    // row.
    for (const QString& sheet : read.out.split('\f', Qt::SkipEmptyParts))
        sheets << sheet.chopped(1).split('\n');
    return sheets;
}

QStringList workbookRows(const QString& path) {
    const QList<QStringList> sheets = workbookSheets(path);
    EXPECT_EQ(sheets.size(), 1);
    // value(0) gives an empty list when there is no sheet, since the check above does not stop the
    // function.
    return sheets.value(0);
}

} // namespace fichero
