/*
 * Writes an installation's `fichero.ini` once and reads it back into a hash of values keyed by
 * label. The file must exist before an Installation is constructed, since the constructor throws
 * without it. The constructor parses every line and checks it against the settings that the caller
 * declares. After that, text() looks in the environment, then in the parsed values, then at the
 * declared default, and number() builds on it. A value that cannot be used ends in refuse(), which
 * throws and never returns.
 */
#include "data/installation.h"

#include "core/failure.h"

#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace fichero {
namespace {

const QString fileName = "fichero.ini";

// The list keeps the sections in the order in which they first appear, which the hash alone would
// lose. Settings of one section are gathered even when they are declared apart.
QString settingsText(const std::vector<Setting>& settings) {
    QStringList sections;
    QHash<QString, QString> bodies;
    for (const Setting& setting : settings) {
        if (!sections.contains(setting.section)) sections << setting.section;
        for (const QString& line : setting.comment.split('\n', Qt::SkipEmptyParts))
            bodies[setting.section] += "; " + line + '\n';
        // A setting without a default comes out as "servidor =", its trailing space trimmed.
        bodies[setting.section] += (setting.key + " = " + setting.defaultValue).trimmed() + '\n';
    }

    QString text =
        "; Ajustes de esta instalación de Fichero.\n"
        "; Un valor es todo lo que sigue al signo igual, tal cual y sin comillas. Una ruta relativa\n"
        "; parte de esta carpeta. La variable de entorno FICHERO_SECCION_AJUSTE manda sobre este\n"
        "; archivo: así una clave no necesita quedar escrita (por ejemplo, FICHERO_COLEGIO_CLAVE).\n";
    for (const QString& section : sections)
        text += "\n[" + section + "]\n" + bodies[section];
    return text;
}

} // namespace

QString Installation::defaultHome() {
    const QString chosen = qEnvironmentVariable("FICHERO_HOME");
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

void Installation::createSettingsFile(const QString& home, const std::vector<Setting>& settings) {
    QSaveFile file(QDir(home).absoluteFilePath(fileName));
    // An existing file is left as it is, so a second run overwrites no edited value.
    if (QFile::exists(file.fileName())) return;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed step
    // leaves no half-written settings. The permissions are narrowed before any text goes in.
    const bool written = QDir().mkpath(home) && file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(settingsText(settings).toUtf8()) >= 0 && file.commit();
    if (!written)
        throw Failure("No se pudo crear " + QDir::toNativeSeparators(file.fileName()) + '.',
                      "Revise que la carpeta se pueda escribir, o elija otra con FICHERO_HOME.");
}

// Not QSettings: it reads commas, semicolons and backslashes as syntax, and passwords and paths hold them.
Installation::Installation(const QString& home, const std::vector<Setting>& known)
    : home_(QDir(home).absolutePath()) {
    QFile file(path(fileName));
    if (!file.exists())
        throw Failure("No existe " + settingsFile() + '.', "Ejecute «fichero instalar» para crearlo.");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure("No se pudo leer " + settingsFile() + '.', file.errorString());

    // A byte order mark left at the start would hide the first line's ";" or "[" from the tests
    // below.
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar::ByteOrderMark).split('\n');
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Section and key are lowered here and then compared exactly, so a declared setting is
        // found only if it spells both in lower case.
        const QString label = Setting{section, line.left(equals).trimmed().toLower()}.label();
        // The line itself is not quoted: it may hold a password.
        if (equals < 0 || std::ranges::find(known, label, &Setting::label) == known.end())
            throw Failure(QString("Corrija la línea %1 de %2.").arg(i + 1).arg(settingsFile()),
                          "Debe tener la forma «ajuste = valor», con un ajuste de la sección [" + section +
                              "].");
        // Only the first equals sign separates: "clave = a=b;c" holds "a=b;c". An empty value is
        // stored too and hides the default; of two lines for one setting, the last wins.
        values_[label] = line.mid(equals + 1).trimmed();
    }
}

QString Installation::settingsFile() const {
    return QDir::toNativeSeparators(path(fileName));
}

QString Installation::text(const Setting& setting) const {
    return qEnvironmentVariable(qPrintable(setting.variable()),
                                values_.value(setting.label(), setting.defaultValue));
}

int Installation::number(const Setting& setting) const {
    bool valid = false;
    const int value = text(setting).toInt(&valid);
    // Zero passes; an empty text, "2.5", a negative number or one too large for an int is refused.
    if (!valid || value < 0) refuse(setting, "un número entero");
    return value;
}

void Installation::refuse(const Setting& setting, const QString& expected) const {
    // A value from the environment hides the file's: editing the file would change nothing.
    const QString place = qEnvironmentVariableIsSet(qPrintable(setting.variable()))
                              ? "la variable de entorno " + setting.variable() +
                                    ", que manda sobre el ajuste " + setting.label() + " de " + settingsFile()
                              : "el ajuste " + setting.label() + " de " + settingsFile();
    throw Failure("Corrija " + place + '.', "Debe ser " + expected + '.');
}

} // namespace fichero
