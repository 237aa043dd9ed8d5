// The box for an amount: pesos, UF or a percentage.
#pragma once

#include "core/decimal.h"
#include "ui/boxes.h"

namespace fichero {

// Shows "1,234.50", right-aligned; 0 is the empty box. It takes `digits` whole digits.
class DecimalBox : public Box {
public:
    // For a figure such as a percentage, whose decimals are as many as it has: 12.5, 33.333333, 100.
    static constexpr int asItComes = -1;

    DecimalBox(const QString& name, int digits, int decimals = 0);

    // What was set comes back with all its decimals, shown or not, until the user types over it.
    Decimal value() const { return value_; }
    void setValue(Decimal amount);

private:
    int decimals_;
    Decimal value_;
};

} // namespace fichero
