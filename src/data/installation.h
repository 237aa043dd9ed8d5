// An installation: one folder, and the settings in its `fichero.ini`.
#pragma once

#include <QDir>
#include <QHash>
#include <QString>

#include <vector>

namespace fichero {

// One line of `fichero.ini`. The code that needs a setting declares it; start/ lists them all.
struct Setting {
    QString section;
    QString key;
    QString defaultValue;
    QString comment; // in Spanish, for whoever edits the file

    // "[section] key", for messages.
    QString label() const { return '[' + section + "] " + key; }
    // The environment variable that overrides the file: FICHERO_SECTION_KEY.
    QString variable() const { return ("FICHERO_" + section + '_' + key).toUpper(); }
};

class Installation {
public:
    // FICHERO_HOME, or the user's application data folder.
    static QString defaultHome();

    // Writes a commented `fichero.ini` with the defaults, readable by its owner only, unless there is one.
    static void createSettingsFile(const QString& home, const std::vector<Setting>& settings);

    // Reads `fichero.ini`. Throws when it is missing, or has a line that is not one of the `known` settings.
    Installation(const QString& home, const std::vector<Setting>& known);

    QString settingsFile() const;

    // `name` inside the installation's folder, unless it is absolute.
    QString path(const QString& name) const { return QDir::cleanPath(home_.absoluteFilePath(name)); }

    QString text(const Setting& setting) const;
    QString path(const Setting& setting) const { return path(text(setting)); }
    int number(const Setting& setting) const;

    // Throws the Failure that tells the user which setting to fix and what it should hold.
    [[noreturn]] void refuse(const Setting& setting, const QString& expected) const;

private:
    QDir home_;
    QHash<QString, QString> values_; // by label
};

} // namespace fichero
