/*
 * Runs other programs to their end and gathers exit status, output and error text into an Outcome.
 * The run functions start a QProcess, write its input if there is any, and hand it to waitFor(),
 * which closes that input: nothing can be written afterwards. Those that run `fichero` share one
 * environment, which names the installation's folder and no display.
 */
#include "support/programs.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fichero {

Outcome waitFor(QProcess& process) {
    process.closeWriteChannel();
    process.waitForFinished(240'000);
    // A program that crashed or failed to start is not running either, so the state alone would
    // not do. Its exit code means nothing, hence -1.
    const bool ended = process.state() == QProcess::NotRunning && process.error() == QProcess::UnknownError;
    const Outcome outcome{ended ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
                          QString::fromUtf8(process.readAllStandardError())};
    EXPECT_TRUE(ended) << qPrintable(process.program() + ": " + process.errorString() + '\n' + outcome.err);
    return outcome;
}

Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    return waitFor(process);
}

QString ficheroProgram() {
    return FICHERO_PROGRAM;
}

namespace {

QProcessEnvironment withoutDisplay(const QString& home) {
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    environment.insert("FICHERO_HOME", home);
    return environment;
}

} // namespace

void startFichero(QProcess& process, const QString& home, const QStringList& arguments) {
    process.setProcessEnvironment(withoutDisplay(home));
    process.start(FICHERO_PROGRAM, arguments);
}

Outcome runFichero(const QString& home, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    startFichero(process, home, arguments);
    process.write(input);
    return waitFor(process);
}

Outcome runFicheroUntilItSays(const QString& home, const QStringList& arguments,
                              const std::function<void()>& meanwhile) {
    QProcess process;
    startFichero(process, home, arguments);
    process.setReadChannel(QProcess::StandardError);
    QString said;
    // A line may come in several pieces, so they are gathered up to the first line break. The wait
    // also fails when the program ends, which leaves the loop early.
    while (!said.contains('\n') && process.waitForReadyRead(60'000))
        said += QString::fromUtf8(process.readAllStandardError());
    meanwhile();
    Outcome outcome = waitFor(process);
    // The loop has already drained this part, so waitFor() found only what came later.
    outcome.err.prepend(said);
    return outcome;
}

Outcome runFicheroUnprivileged(const QString& home, const QStringList& arguments) {
    // Only root may switch to another user.
    if (geteuid() != 0) return runFichero(home, arguments);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay(home));
    process.start("setpriv",
                  QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", FICHERO_PROGRAM} +
                      arguments);
    return waitFor(process);
}

QString judge(const QString& name) {
    return FICHERO_JUDGES "/" + name;
}

} // namespace fichero
