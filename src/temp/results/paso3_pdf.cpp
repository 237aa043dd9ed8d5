#include "platform/folder.h"
#include "temp/results/flag_rule.h"
#include "temp/results/reprinting.h"

namespace fichero {
namespace {

// False if no mail waits for the report. Number 0 is no exam's: mails without a number must not get it.
bool attachToMail(Database& centre, const ReprintEntry& entry) {
    return entry.numris != 0 && centre.update(vacorreo().only({"pegado"}), {.pegado = entry.original},
                                              Sql("WHERE numpacs = ?", entry.numris)) > 0;
}

// Report by report, so that one that fails holds up no other.
void sendPrintedReports(BatchRun& run, Database& centre) {
    Database& local = run.connect(Db::local);
    const ListedFolder prints(run.installation.path(folders::preparacion));
    ListedFolder outbox(run.installation.path(folders::enviados));

    for (const ReprintEntry& entry :
         local.select(controlpdf(), "WHERE cargo = 'SI' AND enviados = 'NO' ORDER BY puntero"))
        run.attempt(entry.original, [&] {
            outbox.copyIn(prints.path(entry.finalpdf), entry.original);
            if (!attachToMail(centre, entry))
                run.warn(entry.original + ": ningún correo de «vacorreo» lo espera.");
            local.update(controlpdf().only({"enviados"}), {.enviados = "SI"},
                         Sql("WHERE puntero = ?", entry.puntero));
        });
}

} // namespace

BatchProgram paso3_pdf() {
    return {"paso3_pdf", "Copia los informes reimpresos a «enviados» y los anota en la cola de correo",
            [](BatchRun& run) {
                Database& centre = run.connect(Db::centro);
                runUnderFlag(run, "enviares", [&] { sendPrintedReports(run, centre); });
            }};
}

} // namespace fichero
