// Files that are read and written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace fichero {

QByteArray readFile(const QString& path);

// Creates the folder if it is missing, and replaces a file of that name. On a Failure that file is as it was.
void writeFile(const QString& path, const QByteArray& content);

} // namespace fichero
