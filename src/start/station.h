// The real services of one run of the program.
#pragma once

#include "platform/services.h"
#include "ui/desktop_printer.h"

namespace fichero {

class Station {
public:
    // Reads the installation's settings; opens no database yet.
    explicit Station(Messages& messages);

    const Services& services() const { return services_; }

private:
    Installation installation_;
    Databases databases_{installation_};
    Clock clock_;
    DesktopPrinter printer_;
    Services services_;
};

} // namespace fichero
