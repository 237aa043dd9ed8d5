/*
 * Reads the petition, the RUT and the date out of fixed positions in a result file's name. Only
 * the petition's length varies, so `petitionLength` finds its dash first and the date is counted
 * from there.
 */
#include "temp/results/result_name.h"

#include "core/dates.h"
#include "core/text.h"

#include <QRegularExpression>

namespace fichero {
namespace {

// In "LAB_09876543-3_1234567-20240315.PDF" the petition starts at 15 and its dash is at 22, which
// gives length 7 and the date from 23.
constexpr qsizetype petitionStart = 15;

// The petition number has seven digits or eight, and a dash after them.
std::optional<qsizetype> petitionLength(const QString& fileName) {
    for (const qsizetype length : {7, 8})
        if (fileName.mid(petitionStart + length, 1) == "-") return length;
    return {};
}

} // namespace

// The same name gives 1234567 and "09" + "876" + "543-3", that is "09.876.543-3". Without a dash
// in either place, seven characters are taken.
Petition petitionOf(const QString& fileName) {
    // Seven or eight characters always hold.
    return {*leadingNumber(fileName.mid(petitionStart, petitionLength(fileName).value_or(7))),
            rightTrimmed(fileName.mid(4, 2) + '.' + fileName.mid(6, 3) + '.' + fileName.mid(9, 5))};
}

QDate resultDateOf(const QString& fileName) {
    const std::optional<qsizetype> length = petitionLength(fileName);
    if (!length) return {};
    const QDate date = QDate::fromString(fileName.mid(petitionStart + *length + 1, 8), "yyyyMMdd");
    return date > storedEmptyDate ? date : QDate();
}

// Skips the dots at 2 and 6: "09.876.543-3" gives "09876543".
QString rutDigits(const QString& rut) {
    return rightTrimmed(rut.mid(0, 2) + rut.mid(3, 3) + rut.mid(7, 3));
}

std::optional<qint64> leadingNumber(const QString& text) {
    static const QRegularExpression digits("^ *([0-9]*)");
    const QString number = digits.match(text).captured(1);
    bool held = true;
    const qint64 value = number.isEmpty() ? 0 : number.toLongLong(&held);
    return held ? std::optional(value) : std::nullopt;
}

} // namespace fichero
