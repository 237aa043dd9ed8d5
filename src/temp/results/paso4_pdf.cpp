#include "platform/folder.h"
#include "platform/shell.h"
#include "temp/results/flag_rule.h"
#include "temp/results/reprinting.h"

namespace fichero {

BatchProgram paso4_pdf() {
    return {"paso4_pdf", "Ejecuta " + closingBatchFile + " de «preparacion»", [](BatchRun& run) {
                const ListedFolder folder(run.installation.path(folders::preparacion));
                runUnderFlag(run, "cierracmd",
                             [&] { runBatchFile(run.installation, folder.path(closingBatchFile)); });
            }};
}

} // namespace fichero
