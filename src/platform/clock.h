// The date and the time of day, which a test fixes.
#pragma once

#include <QDateTime>

namespace fichero {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace fichero
