#include "core/text.h"

namespace fichero {

QString capitals(const QString& text) {
    // Letter by letter: QString::toUpper() turns "ß" into "SS", which could outgrow the column.
    QString result = text.trimmed();
    for (QChar& letter : result)
        letter = letter.toUpper();
    return result;
}

QString rightTrimmed(QString text) {
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == ' ')
        --length;
    // A copy, so that the padding of a wide column is not kept in memory.
    return length == text.size() ? std::move(text) : QString(text.constData(), length);
}

QString fullName(const QString& first, const QString& second, const QString& third) {
    return (first.trimmed() + ' ' + second.trimmed() + ' ' + third.trimmed()).trimmed();
}

} // namespace fichero
