#include "platform/folder.h"
#include "platform/shell.h"
#include "temp/results/publishing.h"
#include "temp/results/web_results.h"

namespace fichero {
namespace {

// Without its listing the run goes on; without that of the incoming results it is not done, though.
ListedFolder listed(BatchRun& run, const Setting& setting, bool needed) {
    const QString path = run.installation.path(setting);
    ListedFolder folder(path);
    if (folder.isReadable()) return folder;
    const QString unlisted = "No se pudo listar " + QDir::toNativeSeparators(path) + '.';
    if (needed)
        run.fail(unlisted +
                 "\nRevise que esté a la vista de esta estación y se pueda leer, o corrija el ajuste " +
                 setting.label() + " de " + run.installation.settingsFile() + '.');
    else
        run.warn(unlisted);
    return folder;
}

void printOpeningDocument(BatchRun& run) {
    const ListedFolder folder(run.installation.path(folders::pruebasPdf));
    try {
        printDocument(run.installation, folder.path(run.installation.text(openingDocument)));
    } catch (const Failure& failure) {
        run.warn(failure.what());
    }
}

// Copies the day's files into the local folder, and answers with the names of all that it then holds.
QStringList pickUp(BatchRun& run, QDate today) {
    const ListedFolder incoming = listed(run, folders::entrada, true);
    ListedFolder kept = listed(run, folders::velkor, false);
    for (const QString& name : incoming.pdfNames())
        if (resultDateOf(name) == today) run.attempt(name, [&] { kept.copyIn(incoming.path(name), name); });

    // One name that the index refuses must not keep all the others out of it.
    QStringList names;
    for (const QString& name : kept.pdfNames()) {
        if (name.size() <= lab::fileNameWidth &&
            std::ranges::all_of(name, [](QChar c) { return c.isPrint(); }))
            names << name;
        else
            run.fail(name + ": el índice no admite este nombre.");
    }
    return names;
}

void runClosingBatchFile(BatchRun& run) {
    const ListedFolder home(run.installation.path("."));
    if (home.holds(publishingBatchFile))
        runBatchFile(run.installation, home.path(publishingBatchFile));
    else
        run.warn("No existe " + QDir::toNativeSeparators(run.installation.path(publishingBatchFile)) + '.');
}

void publish(BatchRun& run) {
    printOpeningDocument(run);
    const lab::ResultSources sources{run.connect(Db::laboratorio), run.connect(Db::instituto)};
    Database& web = run.connect(Db::resultados);
    const QDate today = run.clock.today();

    const auto waiting = lab::indexResults(sources.laboratory, pickUp(run, today));
    const lab::Publication publication = lab::publishResults(web, sources, waiting, today);
    // Each refusal concerns that result alone.
    for (const auto& [result, refusal] : publication.refused)
        run.fail(result.stored.nompdf + ": la web no lo recibió. " +
                 (refusal.text() + ' ' + refusal.detail()).simplified());
    if (!publication.refused.empty())
        run.warn(
            QString("Se publicaron %1 de %2 resultados; los nombrados quedan por publicar y se intentarán "
                    "en la próxima ejecución.")
                .arg(publication.published.size())
                .arg(waiting.size()));
    lab::markPublished(sources.laboratory, publication.published);
    runClosingBatchFile(run);
}

} // namespace

BatchProgram magico_pdf() {
    return {"magico_pdf", "Indexa los resultados del laboratorio y los publica en la web", publish};
}

} // namespace fichero
