// Amounts as the office's screens show them, and as its clerks type them.
#pragma once

#include "core/decimal.h"

namespace fichero {

// With commas between the thousands: "1,234.50".
QString amountText(Decimal amount, int decimals = 0);
// How many characters amountText() takes for a whole amount of `digits` digits.
int amountLength(int digits);

// Reads "1,234.5" and "1.234,5" alike: a last comma or dot with fewer than three digits after it starts the
// decimals, and any other only groups thousands. The empty text is 0.
std::optional<Decimal> amountFromText(const QString& text);

} // namespace fichero
