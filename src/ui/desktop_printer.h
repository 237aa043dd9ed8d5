// The station's own printers, and the dialog that chooses among them.
#pragma once

#include "platform/printer.h"

namespace fichero {

class DesktopPrinter : public Printer {
public:
    using Printer::Printer;

    QString choose() override;

protected:
    bool hasPrinter(Route route) const override;
    void send(const Pages& pages, Route route) override;
};

} // namespace fichero
