#include "platform/browser.h"

#include "core/failure.h"
#include "platform/win32.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <memory>

namespace fichero {
namespace {

QByteArray forwardingPage(const QString& address) {
    return QString(R"(<!DOCTYPE html><meta charset="utf-8"><meta http-equiv="refresh" content="0;url=%1">)")
        .arg(address.toHtmlEscaped())
        .toUtf8();
}

} // namespace

SystemBrowser::~SystemBrowser() {
    QThread::msleep(lastPageRead_.remainingTime());
}

void SystemBrowser::open(const QString& address) {
    const QString failed = "No se pudo abrir el navegador.";
    auto page = std::make_unique<QTemporaryFile>(QDir::temp().filePath("fichero-XXXXXX.html"));
    if (!page->open() || page->write(forwardingPage(address)) < 0 || !page->flush())
        throw Failure(failed, "No se pudo escribir en " + QDir::toNativeSeparators(QDir::tempPath()) + '.');
    const QUrl url = QUrl::fromLocalFile(page->fileName());
    if (!(launch_ ? launch_(url) : openOnDesktop(url)))
        throw Failure(failed,
                      "Este equipo no tiene un navegador web predeterminado. Instale uno, elíjalo como "
                      "navegador predeterminado del equipo y vuelva a intentarlo.");

    lastPageRead_.setRemainingTime(timeToRead_);
    QTimer::singleShot(timeToRead_, page.get(), &QObject::deleteLater);
    page.release()->setParent(&pages_);
}

bool SystemBrowser::openOnDesktop(const QUrl& page) {
    if constexpr (win32::present) {
        // The shell answers at once whether a program took the page.
        return QDesktopServices::openUrl(page);
    } else {
        // xdg-open says that it found no browser only by how it ends, and a browser that it starts in the
        // foreground keeps it running. So it is watched for a while, the window still repainting, and is
        // left to run once that has passed. Ending it later ends only the opener: the browser outlives it.
        auto* opener = new QProcess(&pages_);
        opener->setStandardInputFile(QProcess::nullDevice());
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        opener->start("xdg-open", {page.toLocalFile()});
        if (opener->waitForStarted()) {
            QEventLoop waiting;
            QObject::connect(opener, &QProcess::finished, &waiting, &QEventLoop::quit);
            QTimer::singleShot(timeToStart_, &waiting, &QEventLoop::quit);
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (opener->state() != QProcess::NotRunning) {
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
            return true;
        }
        const bool handedOver = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0 &&
                                opener->error() != QProcess::FailedToStart;
        delete opener;
        return handedOver;
    }
}

} // namespace fichero
