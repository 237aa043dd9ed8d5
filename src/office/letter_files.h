// One student's collection letter as a PDF: printed into one folder, then filed under the RUT in another.
#pragma once

#include "data/folders.h"
#include "platform/services.h"

namespace fichero {

namespace folders {
inline const Setting pdf =
    setting("pdf", "c:\\pdf", "Donde se imprime la carta de cobranza de un alumno. Sus archivos se borran.");
inline const Setting morosos = setting("morosos", "c:\\morosos", "Cartas de cobranza, una por RUT.");
} // namespace folders

// A letter with statement that this station filed.
struct FiledLetter {
    QString rut, nombre, curso;
    QString estado = "MOR";
    QString reserva;
    QString archivo;
};
const Table<FiledLetter>& aldiamororos();

// The RUT and ".PDF". Throws if the RUT holds anything that could lead out of a folder.
QString letterFileName(const QString& rut);

// Deletes the files of the folder `pdf`.
void emptyPdfFolder(const Installation& installation);

// Prints to PRUEBA.PDF in the folder `pdf`, and answers with what that file then holds: a later print that
// replaces it is never taken for this one.
QByteArray printLetter(const Services& services, const Report& letter);

// Writes the printed letter into the folder `morosos`.
void fileLetter(const Installation& installation, const QString& fileName, const QByteArray& printed);

// Notes in the local `aldiamororos` that this station filed a letter with statement.
void noteFiledLetter(Database& local, const FiledLetter& letter);

} // namespace fichero
