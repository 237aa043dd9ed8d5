// A working folder as it was listed once, whose file names match in any letter case, as on Windows.
#pragma once

#include <QDir>
#include <QMap>

namespace fichero {

class ListedFolder {
public:
    // A folder that cannot be listed has no files.
    explicit ListedFolder(const QString& path);

    bool isReadable() const { return folder_.exists() && folder_.isReadable(); }

    // The names that end in ".PDF", in capitals and in alphabetical order.
    QStringList pdfNames() const;

    bool holds(const QString& name) const;

    // The path of that file as it is spelled on the disk, or as given if there is no such file.
    QString path(const QString& name) const;

    // Whole or not at all, in place of any file of that name. Throws a Failure.
    void copyIn(const QString& source, const QString& name);

    // In every spelling that it has. Throws a Failure.
    void remove(const QString& name);

private:
    QDir folder_;
    QMultiMap<QString, QString> spellings_; // by name in capitals
};

} // namespace fichero
