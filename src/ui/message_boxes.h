// Messages as boxes on the desktop.
#pragma once

#include "platform/messages.h"

namespace fichero {

class MessageBoxes : public Messages {
public:
    void show(const Message& message) override;
    void notice(const QString& text) override;
    bool ask(const QString& title, const QString& question) override;
    void browse(const Listing& listing) override;
};

} // namespace fichero
