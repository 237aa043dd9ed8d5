/*
 * Lays reports out as Pages and sends them to a printer through the virtual send(), or writes them
 * to a PDF where hasPrinter() says there is none.
 */
#include "platform/printer.h"

namespace fichero {

void Printer::printToFile(const Report& report, const QString& path) const {
    writePdf(std::array{Pages(installation_, report)}, path);
}

void Printer::print(const std::vector<Report>& reports, Route route) {
    if (reports.empty()) return;
    std::vector<Pages> laidOut;
    for (const Report& report : reports)
        laidOut.emplace_back(installation_, report);

    if (!hasPrinter(route)) return keepAsPdf(laidOut);
    for (const Pages& pages : laidOut)
        send(pages, route);
}

void Printer::keepAsPdf(const std::vector<Pages>& reports) const {
    const QDir folder(installation_.path(printsFolder));
    // print() has already returned if there are no reports, so front() exists.
    const QString stem =
        folder.filePath(reports.front().layout() + clock_.now().toString("-yyyyMMdd-HHmmss"));
    QString path = stem + ".pdf";
    // Two prints in the same second can share a stem: X.pdf is followed by X-2.pdf, then X-3.pdf.
    for (int copy = 2; QFile::exists(path); ++copy)
        path = stem + '-' + QString::number(copy) + ".pdf";

    writePdf(reports, path);
    messages_.inform("Aviso",
                     "No hay impresora. El documento quedó guardado en " + QDir::toNativeSeparators(path));
}

} // namespace fichero
