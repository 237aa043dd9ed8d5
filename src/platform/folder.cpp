#include "platform/folder.h"

#include "core/failure.h"
#include "platform/files.h"

namespace fichero {

ListedFolder::ListedFolder(const QString& path) : folder_(path) {
    // Of names that differ in case alone, the one in capitals comes last, and so is found first.
    for (const QString& name : folder_.entryList(QDir::Files, QDir::Name | QDir::Reversed))
        spellings_.insert(name.toUpper(), name);
}

QStringList ListedFolder::pdfNames() const {
    QStringList names = spellings_.uniqueKeys();
    names.removeIf([](const QString& name) { return !name.endsWith(".PDF"); });
    return names;
}

bool ListedFolder::holds(const QString& name) const {
    return spellings_.contains(name.toUpper());
}

QString ListedFolder::path(const QString& name) const {
    return folder_.filePath(spellings_.value(name.toUpper(), name));
}

void ListedFolder::copyIn(const QString& source, const QString& name) {
    writeFile(path(name), readFile(source));
    if (!holds(name)) spellings_.insert(name.toUpper(), name);
}

void ListedFolder::remove(const QString& name) {
    for (const QString& spelling : spellings_.values(name.toUpper()))
        if (!folder_.remove(spelling))
            throw Failure("No se pudo borrar " + QDir::toNativeSeparators(folder_.filePath(spelling)) + '.');
    spellings_.remove(name.toUpper());
}

} // namespace fichero
