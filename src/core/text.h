// The rules by which typed and stored texts are tidied.
#pragma once

#include <QString>

namespace fichero {

// Trimmed and in capitals, which is how typed text is stored. Never longer than `text`.
QString capitals(const QString& text);

QString rightTrimmed(QString text);

// How many characters a text has, as the columns count them: a character outside the Basic Multilingual
// Plane, such as an emoji, is one, though a QString holds it in two units.
qsizetype characterCount(const QString& text);

// Its first `count` characters, none of them cut in half.
QString firstCharacters(const QString& text, qsizetype count);

// The three parts of a name in the order given, each trimmed, joined by one blank.
QString fullName(const QString& first, const QString& second, const QString& third);

} // namespace fichero
