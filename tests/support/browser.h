// A browser that keeps the addresses it is sent.
#pragma once

#include "platform/browser.h"

#include <QStringList>

namespace fichero {

class RecordedBrowser : public Browser {
public:
    void open(const QString& address) override { opened << address; }

    QStringList opened;
};

} // namespace fichero
