// Printing reports: after the printer dialog, on the default printer, or into a PDF file.
#pragma once

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/pages.h"

namespace fichero {

inline const Setting printsFolder{"carpetas", "impresos", "impresos",
                                  "Donde queda cada impresión, en PDF, si la estación no tiene impresora."};

// Every report of a call is laid out before the first is printed, and whatever fails throws a Failure. On a
// station without a printer they land together in one PDF in `impresos`, and the user is told where.
class Printer {
public:
    Printer(const Installation& installation, Messages& messages, const Clock& clock)
        : installation_(installation), messages_(messages), clock_(clock) {}
    virtual ~Printer() = default;

    // Each report after a dialog of its own. A cancelled dialog prints nothing and is no error.
    void printAfterDialog(const std::vector<Report>& reports) { print(reports, Route::Dialog); }
    void printOnDefault(const std::vector<Report>& reports) { print(reports, Route::Default); }
    // Replaces the file, or else leaves it as it was.
    void printToFile(const Report& report, const QString& path) const;

    // The printer dialog alone: the name chosen, or nothing if it is cancelled or this run shows no windows.
    virtual QString choose() { return {}; }

protected:
    enum class Route { Dialog, Default };

    virtual bool hasPrinter(Route route) const = 0;
    virtual void send(const Pages& pages, Route route) = 0;

private:
    void print(const std::vector<Report>& reports, Route route);
    void keepAsPdf(const std::vector<Pages>& reports) const;

    const Installation& installation_;
    Messages& messages_;
    const Clock& clock_;
};

} // namespace fichero
