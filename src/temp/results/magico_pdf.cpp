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
    if (const auto& busy = publication.stopped) {
        // The web was not written in the end, but the laboratory may have been.
        run.fail((QString(busy->text()).remove(' ' + nothingWritten) + ' ' + busy->detail()).simplified());
        for (const lab::WaitingResult& result : publication.unpublished)
            run.fail(result.stored.nompdf + ": no se publicó.");
    }
    if (!publication.refused.empty() || publication.stopped) {
        const qsizetype withdrawn = std::ssize(publication.withdrawn);
        QString count = QString("Se publicaron %1 de %2 resultados")
                            .arg(publication.published.size())
                            .arg(std::ssize(waiting) - withdrawn);
        if (withdrawn > 0)
            count += QString(" y se %1 de la web %2, por ser de hoy su examen %3")
                         .arg(withdrawn == 1 ? "retiró" : "retiraron")
                         .arg(withdrawn)
                         .arg(lab::withdrawnExam);
        run.warn(count + "; los nombrados quedan por publicar y se intentarán en la próxima ejecución.");
    }
    std::vector<lab::WaitingResult> done = publication.published;
    done.insert(done.end(), publication.withdrawn.begin(), publication.withdrawn.end());
    lab::markPublished(sources.laboratory, done);
    runClosingBatchFile(run);
}

} // namespace

BatchProgram magico_pdf() {
    return {"magico_pdf", "Indexa los resultados del laboratorio y los publica en la web", publish};
}

} // namespace fichero
