#include "platform/browser.h"

#include "core/failure.h"

#include <QDir>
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
    if (!launch_(QUrl::fromLocalFile(page->fileName())))
        throw Failure(failed, "Revise que este equipo tenga un navegador predeterminado.");

    lastPageRead_.setRemainingTime(timeToRead_);
    QTimer::singleShot(timeToRead_, page.get(), &QObject::deleteLater);
    page.release()->setParent(&pages_);
}

} // namespace fichero
