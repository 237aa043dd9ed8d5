// A printer that keeps what it is sent as real PDFs, and the reading of a PDF by an outside program.
#pragma once

#include "platform/printer.h"

#include <QTemporaryDir>

namespace fichero {

// The text of each page as `pdftotext` reads it, line by line across the page, with single blanks for all
// white space. With FICHERO_TEST_PICTURES set to a folder, also leaves pictures of the pages there.
QStringList pdfPages(const QString& path);
inline QString pdfText(const QString& path) {
    return pdfPages(path).join(' ');
}

struct Print {
    QString layout;
    bool afterDialog;
    QStringList pages; // as pdfPages() reads them

    QString text() const { return pages.join(' '); }
};

class RecordedPrinter : public Printer {
public:
    using Printer::Printer;

    // What was printed since the last call. A printToFile() is not among it: read that file with pdfText().
    std::vector<Print> take() { return std::exchange(printed, {}); }
    // The layouts of what take() would give.
    QStringList layouts() const;

    std::vector<Print> printed;
    bool installed = true;

protected:
    bool hasPrinter(Route) const override { return installed; }
    void send(const Pages& pages, Route route) override;

private:
    QTemporaryDir tray_;
};

} // namespace fichero
