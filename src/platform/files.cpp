#include "platform/files.h"

#include "core/failure.h"

#include <QDir>
#include <QSaveFile>

namespace fichero {

QByteArray readFile(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Failure("No se pudo leer " + QDir::toNativeSeparators(path) + '.', file.errorString());
    return content;
}

void writeFile(const QString& path, const QByteArray& content) {
    const QString failed = "No se pudo escribir " + QDir::toNativeSeparators(path) + '.';
    if (!QFileInfo(path).dir().mkpath(".")) throw Failure(failed, "No se pudo crear su carpeta.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Failure(failed,
                      "Revise que no esté abierto en otro programa y que su carpeta se pueda escribir.\n" +
                          file.errorString());
}

} // namespace fichero
