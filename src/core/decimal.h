// Exact decimal numbers, for money, UF values and percentages.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace fichero {

// Six decimals and up to twelve whole digits. Whatever needs more decimals rounds half away from zero; a
// result that is too large throws a Failure.
class Decimal {
public:
    static constexpr int places = 6;

    constexpr Decimal() = default;
    explicit Decimal(qint64 whole);

    // Reads the stored form, "-1234.5".
    static std::optional<Decimal> parse(const QString& text);

    // The stored form, without needless zeros.
    QString toString() const;
    // As people in Chile write it: "1.234,50".
    QString display(int decimals = 0) const;
    double toDouble() const;
    // Rounded to a whole number.
    qint64 toWhole() const;

    Decimal rounded(int decimals) const;
    bool isZero() const { return millionths_ == 0; }

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    friend auto operator<=>(Decimal, Decimal) = default;

private:
    __extension__ using Wide = __int128;
    static Decimal ofMillionths(Wide numerator, Wide denominator = 1);

    qint64 millionths_ = 0;
};

} // namespace fichero
