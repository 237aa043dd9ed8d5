/*
 * Writes .xls workbooks with writeWorkbook and reads them back through the support helpers, to pin
 * what a cell may hold and how a list is split into sheets. The rows read back show text in quotes
 * and numbers and dates bare, so a value that changed kind is noticed as well as one that changed
 * content. The last test covers paths where no workbook can be put.
 */
#include "core/failure.h"
#include "platform/files.h"
#include "platform/workbook.h"
#include "support/printers.h"
#include "support/workbooks.h"

#include <QTemporaryDir>

namespace fichero {
namespace {

using testing::ElementsAre;

struct Workbook : testing::Test {
    QTemporaryDir folder;
    const QString path = folder.filePath("informes/lista.xls");
};

TEST_F(Workbook, KeepsEachValueAndItsKind) {
    // Text is composed (N plus a combining tilde reads back as Ñ), a character such as 漢 becomes
    // "?", and 300 letters are cut to 255. A date in 1899 goes in as text, 04/05/1899, while
    // 1900-03-01 is still a date.
    const std::vector<std::pair<Value, QString>> cases{
        {QString("MUÑOZ Ávila ü º € “x”"), "'MUÑOZ Ávila ü º € “x”'"},
        {QString("N\u0303 漢"), "'Ñ ?'"},
        {QString("=1+1"), "'=1+1'"},
        {QString("007"), "'007'"},
        {QString(300, 'x'), '\'' + QString(255, 'x') + '\''},
        {QString(), ""},
        {qint64(56912345678), "56912345678"},
        {qint64(0), "0"},
        {*Decimal::parse("-33.33"), "-33.33"},
        {*Decimal::parse("0.123456"), "0.123456"},
        {QDate(2024, 2, 29), "2024-02-29"},
        {QDate(1900, 3, 1), "1900-03-01"},
        {QDate(1899, 5, 4), "'04/05/1899'"},
        {QDate(), ""},
    };
    std::vector<WorkbookRow> rows;
    QStringList expected{"'año'|'valor'"};
    for (const auto& [value, read] : cases) {
        rows.push_back({qint64(1), value});
        expected << "1|" + read;
    }
    writeWorkbook(path, {"año", "valor"}, rows);
    EXPECT_EQ(workbookRows(path), expected);

    // The same path is written again, so the earlier rows must be gone and the headings stand
    // alone.
    writeWorkbook(path, {"vacía"}, {});
    EXPECT_THAT(workbookRows(path), ElementsAre("'vacía'"));
}

// At 17 MB, the file's allocation table also outgrows its header and a first sector of index.
TEST_F(Workbook, GoesOnToFurtherSheets) {
    const QString text(240, 'x');
    std::vector<WorkbookRow> rows;
    // The count is two full sheets and one row more: 32767 rows, at 16383 to a sheet under a
    // repeated heading row, leave number 32767 alone on the third.
    for (qint64 number = 1; number <= 2 * 16383 + 1; ++number)
        rows.push_back({number, text, text});
    writeWorkbook(path, {"n", "a", "b"}, rows);

    QStringList outline;
    for (const QStringList& sheet : workbookSheets(path))
        outline << QString("%1 rows: %2, %3 to %4")
                       .arg(sheet.size())
                       .arg(sheet[0], sheet[1].section('|', 0, 0), sheet.last().section('|', 0, 0));
    EXPECT_THAT(outline,
                ElementsAre("16384 rows: 'n'|'a'|'b', 1 to 16383", "16384 rows: 'n'|'a'|'b', 16384 to 32766",
                            "2 rows: 'n'|'a'|'b', 32767 to 32767"));
}

TEST_F(Workbook, SaysSoWhenItCannotBeWritten) {
    writeFile(folder.filePath("archivo"), "no es una carpeta");
    EXPECT_THROW(writeWorkbook(folder.filePath("archivo/lista.xls"), {"n"}, {}), Failure);

    // Here a folder already has the workbook's own name. The write must fail and leave no stray
    // file beside it.
    QDir().mkpath(path);
    EXPECT_THROW(writeWorkbook(path, {"n"}, {}), Failure);
    EXPECT_THAT(QFileInfo(path).dir().entryList(QDir::Files), ElementsAre());
}

} // namespace
} // namespace fichero
