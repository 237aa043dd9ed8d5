// Running other programs from a test: `fichero` itself, and the outside judges.
#pragma once

#include <QProcess>

#include <functional>

namespace fichero {

struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome waitFor(QProcess& process);

Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

QString ficheroProgram();

// Starts the built `fichero` on the installation in `home`, without a display.
void startFichero(QProcess& process, const QString& home, const QStringList& arguments);

Outcome runFichero(const QString& home, const QStringList& arguments, const QByteArray& input = {});

// As runFichero, but it calls `meanwhile` once the program has said its first line on standard error, or has
// said nothing for a minute. The whole of what it said is in `err`.
Outcome runFicheroUntilItSays(const QString& home, const QStringList& arguments,
                              const std::function<void()>& meanwhile);

// As runFichero, but as a user whom file permissions bind: nobody, where the tests run as root, whom they
// never bind.
Outcome runFicheroUnprivileged(const QString& home, const QStringList& arguments);

// The path of a script in tests/judges.
QString judge(const QString& name);

} // namespace fichero
