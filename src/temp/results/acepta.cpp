#include "platform/shell.h"
#include "temp/results/messaging.h"

namespace fichero {
namespace {

void registerComponent(BatchRun& run) {
    const QString library = "./" + run.installation.text(componentLibrary);
    const int result = selfRegister(run.installation, run.installation.text(registrarLibrary), library);
    if (result == 0)
        run.messages.plain("Registrado ocx");
    else
        run.fail(QString("No se registró %1: DLLSelfRegister respondió %2.")
                     .arg(library, QString::number(result)));
}

} // namespace

BatchProgram acepta() {
    return {"acepta", "Registra en esta estación la biblioteca del componente de correo", registerComponent};
}

} // namespace fichero
