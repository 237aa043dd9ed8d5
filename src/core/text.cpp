#include "core/text.h"

namespace fichero {
namespace {

// Where the character that begins at `at` ends.
qsizetype endOfCharacter(const QString& text, qsizetype at) {
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return at + (pair ? 2 : 1);
}

} // namespace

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

qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at = endOfCharacter(text, at))
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype taken = 0; end < text.size() && taken < count; ++taken)
        end = endOfCharacter(text, end);
    return text.left(end);
}

QString fullName(const QString& first, const QString& second, const QString& third) {
    return (first.trimmed() + ' ' + second.trimmed() + ' ' + third.trimmed()).trimmed();
}

} // namespace fichero
