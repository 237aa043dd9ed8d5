#include "temp/results/messaging.h"

namespace fichero {
namespace {

void send(BatchRun& run) {
    MailProvider provider = providerA;
    provider.port = componentPort;
    const MailAccount account = provider.account(run.installation);
    const QString address = run.option(recipientOption.name).trimmed();
    try {
        sendMail(run.installation, account,
                 {.date = run.clock.now(),
                  .recipient = address,
                  .headers = {"From: " + account.mailbox, "To: " + address, "X-Priority: 2"},
                  .subject = "Asunto del Correo",
                  .body = "Cuerpo del mensaje de Correo"});
    } catch (const NetworkError& error) {
        return run.fail({.icon = Message::Icon::Exclamation,
                         .title = "Error",
                         .text = "No se envió el correo.\n" + provider.advice(error, componentPort),
                         .detail = error.text(),
                         .failure = true});
    }
    run.messages.notice("Correo Enviado");
}

} // namespace

BatchProgram enviacorreos() {
    return {"enviacorreos", "Envía un correo de texto fijo por [correo_a]", send, {recipientOption}};
}

} // namespace fichero
