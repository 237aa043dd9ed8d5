#include "platform/files.h"
#include "platform/folder.h"
#include "platform/shell.h"
#include "temp/results/flag_rule.h"
#include "temp/results/reprinting.h"
#include "temp/results/result_name.h"

#include <QSet>

namespace fichero {
namespace {

const QString unsafePath =
    "Su ruta no se puede escribir sin riesgo en una línea de órdenes. Cámbiele el nombre.";

// The PDF printer numbers its outputs from the second on.
ReprintEntry entryFor(const QString& name, qint64 number) {
    const std::optional<qint64> accession = leadingNumber(name);
    if (!accession)
        throw Failure("Su número de acceso es demasiado grande para un examen; el informe no se anotó.",
                      "Corrija el nombre del archivo: debe empezar con el número de acceso del examen.");
    return {.original = name,
            .comoqueda = QString("DORV%1.BAT").arg(number),
            .finalpdf = number == 1 ? QString("pruebas.pdf") : QString("pruebas_%1.pdf").arg(number),
            .puntero = number,
            .numris = *accession};
}

// Quotes around a place would undo those that its path comes in.
QString commandOf(const Installation& installation) {
    QString command = installation.text(printCommand);
    if (!command.contains(reportPlace))
        installation.refuse(printCommand, "una orden que contenga " + reportPlace);
    for (const QString& place : {reportPlace, outputPlace})
        command.replace('"' + place + '"', place).replace('\'' + place + '\'', place);
    return command;
}

QString lineFor(QString command, const ReprintEntry& entry, const ListedFolder& folder) {
    const auto report = batchArgument(folder.path(entry.original));
    const auto output = batchArgument(folder.path(entry.finalpdf));
    if (!report || !output) throw Failure(unsafePath);
    // The report last, so that a place spelled in its name stays as it is.
    return command.replace(outputPlace, *output).replace(reportPlace, *report);
}

void record(Database& local, const ReprintEntry& entry, const QString& line, const ListedFolder& folder) {
    const auto content = batchFileOf(line.leftJustified(printLineWidth));
    if (!content) throw Failure(unsafePath);
    local.transaction([&] {
        local.remove(tabla1());
        local.insert(tabla1(), {line});
        writeFile(folder.path(entry.comoqueda), *content);
        local.insert(controlpdf(), entry);
    });
}

void recordNewReports(BatchRun& run) {
    const QString command = commandOf(run.installation);
    const QString path = run.installation.path(folders::preparacion);
    const ListedFolder folder(path);
    if (!folder.isReadable()) throw Failure("No se pudo listar " + QDir::toNativeSeparators(path) + '.');

    Database& local = run.connect(Db::local);
    QSet<QString> recorded;
    qint64 entries = 0;
    local.forEach(controlpdf().only({"original"}), {}, [&](const ReprintEntry& entry) {
        recorded << entry.original.toUpper();
        ++entries;
    });

    for (const QString& name : folder.pdfNames()) {
        if (name.startsWith("PRUE") || recorded.contains(name)) continue;
        if (run.attempt(name, [&] {
                const ReprintEntry entry = entryFor(name, entries + 1);
                record(local, entry, lineFor(command, entry, folder), folder);
            }))
            ++entries;
    }
}

} // namespace

BatchProgram paso1_pdf() {
    return {"paso1_pdf", "Anota los informes nuevos de «preparacion» y escribe sus órdenes de impresión",
            [](BatchRun& run) { runUnderFlag(run, "grabapdf", [&] { recordNewReports(run); }); }};
}

} // namespace fichero
