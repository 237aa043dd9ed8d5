// The made-up files of the sample installation.
#pragma once

#include <QByteArray>
#include <QString>

namespace fichero {

// A one-page PDF that shows a line of plain text, without brackets.
QByteArray samplePdf(const QString& line);

// A batch file that does nothing, on any system.
inline const QByteArray sampleBatchFile = ":\n";

// Leaves alone a file that exists.
void addSampleFile(const QString& folder, const QString& name, const QByteArray& content);

} // namespace fichero
