// The rules by which typed and stored texts are tidied.
#pragma once

#include <QString>

namespace fichero {

// Trimmed and in capitals, which is how typed text is stored. Never longer than `text`.
QString capitals(const QString& text);

QString rightTrimmed(QString text);

// The three parts of a name in the order given, each trimmed, joined by one blank.
QString fullName(const QString& first, const QString& second, const QString& third);

} // namespace fichero
