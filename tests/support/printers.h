// How a failed expectation shows our values.
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// An invalid date, the null one included, has an empty ISO text, so words stand in for it.
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "no date");
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

// Takes whatever has a matching contains(): in a QString it finds a part, in a QStringList only a
// whole entry.
MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}

namespace fichero {

inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.toString();
}

} // namespace fichero
