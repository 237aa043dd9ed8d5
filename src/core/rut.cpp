/*
 * Checks, compares and reformats RUTs as plain text. The check character is worked out by
 * position, so it needs the dotted form that normalisedRut() builds.
 */
#include "core/rut.h"

#include "core/text.h"

#include <algorithm>
#include <array>

namespace fichero {

QChar DigitoRut(const QString& rut) {
    // One weight for each position of the body; the dots weigh nothing.
    constexpr std::array weights{3, 2, 0, 7, 6, 5, 0, 4, 3, 2};
    int sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(rut.size(), weights.size()); ++i)
        if (rut[i] >= '0' && rut[i] <= '9') sum += weights[i] * rut[i].digitValue();
    // The text maps a remainder r to 11 - r, with "0" for 11 and "K" for 10. "12.345.678" sums to
    // 138, remainder 6, so "5".
    return QLatin1Char("0K987654321"[sum % 11]);
}

bool passesRutCheck(const QString& rut) {
    const QString text = capitals(rut);
    // The length test also keeps back() from being called on an empty text.
    return text.size() != rutLength || text.back() == DigitoRut(text);
}

bool isEmptyRut(const QString& rut) {
    return std::ranges::none_of(rut, [](QChar c) { return c >= '0' && c <= '9'; });
}

QString rutKey(const QString& rut) {
    return capitals(rut);
}

QString rutWithCapitalK(const QString& rut) {
    return QString(rut).replace('k', 'K');
}

QString rutWithSmallK(const QString& rut) {
    return QString(rut).replace('K', 'k');
}

QString normalisedRut(const QString& written) {
    const QString rut = capitals(written);
    const auto hasBodyOf = [&](qsizetype digits) {
        return rut.size() > digits && rut.size() == digits + (rut[digits] == '-' ? 2 : 1);
    };
    const bool seven = hasBodyOf(7) && rut[0] >= '1' && rut[0] <= '9';
    if (!seven && !hasBodyOf(8)) return rut;
    // The leading zero brings seven digits to the fixed positions: "1234567-4" becomes
    // "01.234.567-4".
    const QString body = seven ? '0' + rut : rut;
    return body.left(2) + '.' + body.mid(2, 3) + '.' + body.mid(5, 3) + '-' + rut.back();
}

} // namespace fichero
