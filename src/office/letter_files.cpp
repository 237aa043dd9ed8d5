/*
 * Takes a printed letter from the folder `pdf` to the folder `morosos` and can note it in a local
 * table. printLetter() returns the bytes that fileLetter() writes, so the filed copy no longer
 * depends on the first folder.
 */
#include "office/letter_files.h"

#include "core/rut.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

namespace fichero {

const Table<FiledLetter>& aldiamororos() {
    using R = FiledLetter;
    // `archivo` has room for a full RUT and the four characters of ".PDF".
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}},       {"nombre", &R::nombre, LongText{}},
        {"curso", &R::curso, LongText{}},  {"estado", &R::estado, Text{3}},
        {"reserva", &R::reserva, Text{1}}, {"archivo", &R::archivo, Text{rutLength + 4}},
    };
    static const Table<R> table("aldiamororos", columns);
    return table;
}

// Points and the hyphen pass, so 12.345.678-9 gives 12.345.678-9.PDF. A slash, backslash or colon
// throws.
QString letterFileName(const QString& rut) {
    if (rut.contains(QRegularExpression("[^0-9A-Za-z. -]")))
        throw Failure("El RUT «" + rut + "» no sirve como nombre de archivo.",
                      "Corríjalo en la base de datos. No se generó la carta.");
    return rut + ".PDF";
}

// Compares the folder with the two that must be kept before deleting anything. Subfolders and
// their contents stay.
void emptyPdfFolder(const Installation& installation) {
    const QDir folder(installation.path(folders::pdf));
    // Two folders that do not exist yet would compare as equal below.
    if (!folder.exists()) return;
    // A setting left blank means the installation's own folder, with its databases.
    for (const QString& kept : {installation.path("."), installation.path(folders::morosos)})
        if (QFileInfo(folder.path()) == QFileInfo(kept))
            installation.refuse(folders::pdf, "una carpeta aparte, porque sus archivos se borran");

    // One that cannot be deleted does no harm.
    for (const QString& name : folder.entryList(QDir::Files))
        QFile::remove(folder.filePath(name));
}

QByteArray printLetter(const Services& services, const Report& letter) {
    const QString path = QDir(services.installation.path(folders::pdf)).filePath("PRUEBA.PDF");
    services.printer.printToFile(letter, path);
    // Read at once, so printToFile() must have finished the file when it returns.
    return readFile(path);
}

// The name depends on the RUT alone, so a student's next letter goes to the same path.
void fileLetter(const Installation& installation, const QString& fileName, const QByteArray& printed) {
    writeFile(QDir(installation.path(folders::morosos)).filePath(fileName), printed);
}

// Inserts without looking for an earlier row of the same RUT.
void noteFiledLetter(Database& local, const FiledLetter& letter) {
    local.insert(aldiamororos(), letter);
}

} // namespace fichero
