// The compound file, the container in which a workbook is stored.
#pragma once

#include <QByteArray>
#include <QString>

namespace fichero {

// A whole file that holds one stream. A short stream is filled with zeros to 4,096 bytes.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace fichero
