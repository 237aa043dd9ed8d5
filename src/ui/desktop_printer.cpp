#include "ui/desktop_printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace fichero {
namespace {

bool chosenInDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

QString DesktopPrinter::choose() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.setOptions({}); // only the name is used, so a file or a page size must not be offered
    return dialog.exec() == QDialog::Accepted ? printer.printerName() : QString();
}

bool DesktopPrinter::hasPrinter(Route route) const {
    return route == Route::Dialog ? !QPrinterInfo::availablePrinterNames().isEmpty()
                                  : !QPrinterInfo::defaultPrinterName().isEmpty();
}

void DesktopPrinter::send(const Pages& pages, Route route) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.layout());
    printer.setPageSize(QPageSize(QPageSize::Letter));
    if (route == Route::Dialog && !chosenInDialog(printer)) return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return writePdf({&pages, 1}, printer.outputFileName());

    printer.setFullPage(true); // the pages have margins of their own
    QPainter painter;
    const bool sent = painter.begin(&printer) && pages.paint(painter, printer) && painter.end();
    if (!sent || printer.printerState() == QPrinter::Error)
        throw Failure("No se pudo imprimir en «" + printer.printerName() + "».", "Revise la impresora.");
}

} // namespace fichero
