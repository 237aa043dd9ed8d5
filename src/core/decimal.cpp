/*
 * Does exact decimal arithmetic on a count of millionths held in 64 bits. Parsing, rounding and
 * the four operators work out a 128-bit numerator and hand it to ofMillionths(), which alone
 * rounds, checks the range and stores the count. The two text forms are then cut from that count
 * with integer division, so no binary fraction takes part.
 */
#include "core/decimal.h"

#include "core/failure.h"

#include <algorithm>

namespace fichero {
namespace {

constexpr qint64 powerOfTen(int exponent) {
    return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

constexpr int wholeDigits = 12;
constexpr qint64 one = powerOfTen(Decimal::places);
// 10^18, which fits a qint64; the product of two amounts stays below 10^36, which fits a Wide.
constexpr qint64 limit = powerOfTen(wholeDigits) * one;

bool allDigits(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

} // namespace

Decimal Decimal::ofMillionths(Wide numerator, Wide denominator) {
    if (denominator == 0) throw Failure("No se puede dividir un monto por cero.");
    const Wide half = (denominator < 0 ? -denominator : denominator) / 2;
    // Division truncates towards zero, so half the divisor is first added away from zero: 5 / 10
    // becomes 10 / 10 = 1, and -5 / 10 becomes -1.
    const Wide quotient = (numerator < 0 ? numerator - half : numerator + half) / denominator;
    // Must come before the cast, which would silently drop the high bits.
    if (quotient >= limit || quotient <= -limit) throw Failure("El monto es demasiado grande.");
    Decimal result;
    result.millionths_ = static_cast<qint64>(quotient);
    return result;
}

Decimal::Decimal(qint64 whole) : Decimal(ofMillionths(Wide{whole} * one)) {}

std::optional<Decimal> Decimal::parse(const QString& text) {
    QString digits = text.trimmed();
    const bool negative = digits.startsWith('-');
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf('.');
    // Without a point, left(-1) returns the whole text.
    const QString whole = digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Accepts "5." and ".5", but not "." or "-". A second point or sign fails the digit test, and
    // the length limit keeps toLongLong() from overflowing.
    if ((whole + fraction).isEmpty() || !allDigits(whole + fraction) || whole.size() > wholeDigits)
        return std::nullopt;

    // One digit more than is kept, to round by.
    const Wide scaled = Wide{whole.toLongLong()} * one * 10 +
                        fraction.leftJustified(places + 1, '0', /*truncate=*/true).toLongLong();
    return ofMillionths(negative ? -scaled : scaled, 10);
}

QString Decimal::toString() const {
    // The sign is written apart because the whole part of -0.5 is 0, which has none.
    QString text = QString::asprintf("%s%lld.%06lld", millionths_ < 0 ? "-" : "", qAbs(millionths_) / one,
                                     qAbs(millionths_) % one);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

QString Decimal::display(int decimals) const {
    // Rounding first lets a carry reach the whole part: 999.995 with two decimals shows
    // "1.000,00".
    const qint64 value = rounded(decimals).millionths_;
    QString text = QString::number(qAbs(value) / one);
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, '.');
    if (decimals > 0) text += ',' + QString::asprintf("%06lld", qAbs(value) % one).left(decimals);
    return value < 0 ? '-' + text : text;
}

double Decimal::toDouble() const {
    return static_cast<double>(millionths_) / one;
}

qint64 Decimal::toWhole() const {
    return rounded(0).millionths_ / one;
}

Decimal Decimal::rounded(int decimals) const {
    // For two decimals the step is 10000: 1.235 is 123.5 steps, rounds to 124 and gives 1.24. From
    // six decimals on, the step is 1 and nothing changes.
    const qint64 step = powerOfTen(places - decimals);
    return ofMillionths(Wide{ofMillionths(millionths_, step).millionths_} * step);
}

Decimal operator+(Decimal a, Decimal b) {
    return Decimal::ofMillionths(Decimal::Wide{a.millionths_} + b.millionths_);
}

Decimal operator-(Decimal a, Decimal b) {
    return Decimal::ofMillionths(Decimal::Wide{a.millionths_} - b.millionths_);
}

Decimal operator*(Decimal a, Decimal b) {
    return Decimal::ofMillionths(Decimal::Wide{a.millionths_} * b.millionths_, one);
}

Decimal operator/(Decimal a, Decimal b) {
    // Scaled up before dividing, so that the quotient is in millionths: 1 / 3 gives 333333.
    return Decimal::ofMillionths(Decimal::Wide{a.millionths_} * one, b.millionths_);
}

} // namespace fichero
