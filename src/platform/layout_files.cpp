#include "platform/layout_files.h"

#include <QImage>

namespace fichero {

QString layoutFile(const Installation& installation, const QString& name) {
    const QString own = installation.path("layouts/" + name);
    return QFile::exists(own) ? own : ":/layouts/" + name;
}

QImage logoImage(const Installation& installation, const QString& name) {
    const QImage own(layoutFile(installation, name));
    return own.isNull() ? QImage(":/layouts/logo.png") : own;
}

} // namespace fichero
