#include "platform/folder.h"
#include "temp/results/flag_rule.h"
#include "temp/results/reprinting.h"

namespace fichero {
namespace {

// What stands in the way of the mail, if anything. A report without a number is no exam's: the mails
// without a number are those of any patients, and must not get it.
std::optional<QString> attachToMail(Database& centre, const ReprintEntry& entry) {
    if (entry.numris == 0)
        return "su nombre no empieza con un número de acceso, así que no se anotó en ningún correo de "
               "«vacorreo».";
    if (centre.update(vacorreo().only({"pegado"}), {.pegado = entry.original},
                      Sql("WHERE numpacs = ?", entry.numris)) == 0)
        return "ningún correo de «vacorreo» lo espera.";
    return {};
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
            if (const auto unattached = attachToMail(centre, entry))
                run.warn(entry.original + ": " + *unattached);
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
