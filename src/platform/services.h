// What a form or a batch program is handed in place of globals. start/ builds the real ones; a test its own.
#pragma once

#include "data/database.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/printer.h"

namespace fichero {

struct Services {
    const Installation& installation;
    Databases& databases;
    Messages& messages;
    const Clock& clock;
    Printer& printer;
};

} // namespace fichero
