/*
 * Turns the viewer's settings and an accession number into a web address, and can move the program
 * to the viewer's folder.
 */
#include "referrals/image_viewer.h"

#include <QUrl>

namespace fichero {
namespace {

QString required(const Installation& installation, const Setting& setting, const QString& what) {
    const QString value = installation.text(setting);
    if (value.isEmpty()) installation.refuse(setting, what + " del visor de imágenes");
    return value;
}

} // namespace

QString viewerAddress(const Installation& installation, qint64 accessionNumber) {
    const QString host = required(installation, viewerSettings::host, "el servidor");
    const QString user = required(installation, viewerSettings::user, "el usuario");
    const QString password = required(installation, viewerSettings::password, "la clave");
    // Encoding keeps characters such as & inside their value: a user a&b is sent as a%26b. The
    // host is inserted as written.
    return "http://" + host + "?user_name=" + QUrl::toPercentEncoding(user) +
           "&password=" + QUrl::toPercentEncoding(password) +
           "&accession_number=" + QString::number(accessionNumber);
}

void enterViewerFolder(const Installation& installation) {
    // A blank setting keeps the current folder, and so does a folder that does not exist, for
    // which setCurrent fails.
    if (!installation.text(viewerSettings::folder).isEmpty())
        QDir::setCurrent(installation.path(viewerSettings::folder));
}

} // namespace fichero
