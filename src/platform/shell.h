// What the operating system's shell does for the batch programs. Whatever fails throws a Failure.
#pragma once

#include "data/installation.h"

#include <optional>

namespace fichero {

// The "print" verb: hands the document to the default printer without waiting for the print. Outside Windows
// that is `lp`, and on a station without a printer the document lands in `impresos`.
void printDocument(const Installation& installation, const QString& path);

// Runs the file in the installation's folder and waits for it: with `cmd.exe` on Windows, else with `sh`.
void runBatchFile(const Installation& installation, const QString& path);

// The path as one argument of a batch file's line, or nothing if it could change what the line does.
std::optional<QString> batchArgument(const QString& path);

// The content of a batch file of this one line, or nothing if the system could not read all its characters.
std::optional<QByteArray> batchFileOf(const QString& line);

// Calls `DLLSelfRegister` of the library `provider` in the installation's folder, and answers as it does.
int selfRegister(const Installation& installation, const QString& provider, const QString& library);

// What a helper program wrote, or nothing if it is missing, failed or hung.
std::optional<QString> outputOf(const QString& program, const QStringList& arguments);

} // namespace fichero
