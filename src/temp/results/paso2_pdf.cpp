#include "platform/folder.h"
#include "platform/shell.h"
#include "temp/results/flag_rule.h"
#include "temp/results/reprinting.h"

namespace fichero {
namespace {

void print(const Installation& installation, const ReprintEntry& entry, ListedFolder& folder) {
    // An old file of that name is another patient's report, which step 3 would send as this one.
    folder.remove(entry.finalpdf);
    runBatchFile(installation, folder.path(entry.comoqueda));
}

void printNextReport(BatchRun& run) {
    Database& local = run.connect(Db::local);
    ListedFolder folder(run.installation.path(folders::preparacion));
    // A PDF printer that numbers its own outputs would give the next report the name of the one that failed.
    const bool mayPassOver = run.installation.text(printCommand).contains(outputPlace);

    for (const ReprintEntry& entry : local.select(controlpdf(), "WHERE cargo = 'NO' ORDER BY puntero")) {
        if (run.attempt(entry.original, [&] { print(run.installation, entry, folder); })) {
            local.update(controlpdf().only({"cargo"}), {.cargo = "SI"},
                         Sql("WHERE puntero = ?", entry.puntero));
            return;
        }
        if (!mayPassOver) return;
    }
}

} // namespace

BatchProgram paso2_pdf() {
    return {"paso2_pdf", "Reimprime el siguiente informe anotado",
            [](BatchRun& run) { runUnderFlag(run, "ejecutabat", [&] { printNextReport(run); }); }};
}

} // namespace fichero
