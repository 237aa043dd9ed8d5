/*
 * Runs other programs and a library's entry point. Printing and batch files first pass
 * requireFile(), so that a missing file gets its own message, and then a helper that uses win32::
 * on Windows and QProcess elsewhere, whose result the public function turns into a Failure.
 * batchArgument() and batchFileOf() only prepare text, and answer with an empty optional where
 * they cannot.
 */
#include "platform/shell.h"

#include "core/failure.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/win32.h"

#include <QLibrary>
#include <QProcess>
#include <QScopeGuard>

namespace fichero {
namespace {

[[maybe_unused]] std::wstring widePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

bool applyPrintVerb([[maybe_unused]] const Installation& installation, const QString& path) {
    // Both branches are compiled on every system, as this is no template: the win32:: functions
    // need a declaration everywhere.
    if constexpr (win32::present) {
        return win32::applyPrintVerb(widePath(path));
    } else {
        // The "--" ends the options, so a path that begins with a dash is still taken as a file.
        if (!Desktop().defaultPrinter().isEmpty()) return outputOf("lp", {"--", path}).has_value();
        writeFile(installation.path(printsFolder) + '/' + QFileInfo(path).fileName(), readFile(path));
        return true;
    }
}

std::optional<int> exitStatusOf(const QString& batchFile, const QString& workingFolder) {
    if constexpr (win32::present) {
        return win32::runBatchFile(widePath(batchFile), widePath(workingFolder));
    } else {
        QProcess process;
        process.setWorkingDirectory(workingFolder);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        // With no input to read, a batch file that asks something meets the end of input instead
        // of waiting.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start("/bin/sh", {batchFile});
        // There is no time limit. A shell that does not start or is killed gives no status at all,
        // unlike one that exits with 1.
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return {};
        return process.exitCode();
    }
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile()) throw Failure("No existe " + QDir::toNativeSeparators(path) + '.');
}

} // namespace

void printDocument(const Installation& installation, const QString& path) {
    requireFile(path);
    if (!applyPrintVerb(installation, path))
        throw Failure(
            "No se pudo imprimir " + QDir::toNativeSeparators(path) + '.',
            "Revise la impresora predeterminada, y que algún programa imprima ese tipo de archivo.");
}

void runBatchFile(const Installation& installation, const QString& path) {
    requireFile(path);
    const std::optional<int> status = exitStatusOf(path, installation.path("."));
    // An empty optional also differs from 0, so a run that did not finish fails here as well.
    if (status != 0)
        throw Failure("Falló " + QDir::toNativeSeparators(path) + '.',
                      status ? QString("Terminó con el estado %1.").arg(*status) : "No llegó a su fin.");
}

std::optional<QString> batchArgument(const QString& path) {
    // All that `cmd.exe` or `sh` still interprets between double quotes.
    const QString interpreted = "\"%!$`\\";
    const auto isSafe = [&](QChar c) { return c.isPrint() && !interpreted.contains(c); };
    // On Windows the separators become slashes first, so that the backslash among the refused
    // characters does not rule out ordinary paths there.
    if (!std::ranges::all_of(QDir::fromNativeSeparators(path), isSafe)) return {};
    return '"' + QDir::toNativeSeparators(path) + '"';
}

std::optional<QByteArray> batchFileOf(const QString& line) {
    if constexpr (win32::present) {
        const std::optional<std::string> bytes = win32::inBatchCodePage(line.toStdWString() + L"\r\n");
        if (!bytes) return {};
        return QByteArray::fromStdString(*bytes);
    } else {
        return QFile::encodeName(line) + '\n';
    }
}

int selfRegister(const Installation& installation, const QString& provider, const QString& library) {
    // The working folder belongs to the whole process. The guard notes it before the change and
    // restores it on a throw too.
    const auto goBack = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(installation.path("."));

    QLibrary loaded(installation.path(provider));
    const auto function = reinterpret_cast<int (*)(const char*)>(loaded.resolve("DLLSelfRegister"));
    if (!function)
        throw Failure("No se pudo cargar DLLSelfRegister de " + provider + '.', loaded.errorString());
    return function(QFile::encodeName(library).constData());
}

std::optional<QString> outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program still running after 60 seconds is killed when `process` is destroyed; one that
    // succeeds silently gives an empty string, not an empty optional.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace fichero
