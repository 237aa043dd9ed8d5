/*
 * Turns each print into a PDF file and reads it back at once through pdftotext, so that a recorded
 * print holds the text of its pages.
 */
#include "support/printing.h"

#include "support/printers.h"
#include "support/programs.h"

#include <QFileInfo>

namespace fichero {

QStringList pdfPages(const QString& path) {
    if (const QString folder = qEnvironmentVariable("FICHERO_TEST_PICTURES"); !folder.isEmpty())
        runProgram("pdftoppm", {"-png", "-r", "80", path, folder + '/' + QFileInfo(path).baseName()});

    const Outcome read = runProgram("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    EXPECT_EQ(read.status, 0) << read.err;
    QStringList pages = read.out.split('\f');
    // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
    // piece that is no page.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QStringList RecordedPrinter::layouts() const {
    QStringList names;
    for (const Print& print : printed)
        names << print.layout;
    return names;
}

void RecordedPrinter::send(const Pages& pages, Route route) {
    const QString path = tray_.filePath(pages.layout() + ".pdf");
    writePdf({&pages, 1}, path);
    printed.push_back({pages.layout(), route == Route::Dialog, pdfPages(path)});
}

} // namespace fichero
