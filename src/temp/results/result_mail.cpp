#include "platform/folder.h"
#include "temp/results/messaging.h"

namespace fichero {
namespace {

QString bodyFor(const QString& name, const QString& telephone) {
    const QStringList paragraphs{"",
                                 "<b>Estimada Sr(ta).  " + name.toHtmlEscaped() + "</b>",
                                 "&nbsp;",
                                 "Junto con saludar, envíamos adjuntos resultado Antigeno Test de Covid.",
                                 "Saludos Cordiales.",
                                 "&nbsp;",
                                 "<b>LABORATORIO TAVOLUX</b>",
                                 "Mensajería WhatsApp " + telephone.toHtmlEscaped(),
                                 "Divor Uvozud - Chile"};
    return "<p>" + paragraphs.join("</p><p>") + "</p>";
}

Mail resultMail(const BatchRun& run, const QString& mailbox) {
    const QString name = run.option("nombre").simplified();
    const QString address = run.option(recipientOption.name).trimmed();
    const QString from = "Laboratorio Tavolux<" + mailbox + '>';
    return {.date = run.clock.now(),
            .recipient = address,
            .headers = {"From: " + from, "To: Resultado Antigeno Covid <" + address + '>',
                        "Disposition-Notification-To: " + from, "Return-Receipt-To: " + from},
            .subject =
                "Estimado(a) " + name + " Adjunto informe resultado Antigeno Covid Laboratorio Tavolux",
            .body = bodyFor(name, run.installation.text(whatsAppNumber)),
            .html = true,
            .attachedPdf = ListedFolder(run.installation.path(folders::hola)).path(attachedResult)};
}

void sendResult(BatchRun& run, const MailProvider& provider) {
    const MailAccount account = provider.account(run.installation);
    try {
        sendMail(run.installation, account, resultMail(run, account.mailbox));
    } catch (const NetworkError& error) {
        throw Failure(QString("No se pudo enviar el mensaje\nError: %1\nMensaje: ").arg(error.number) +
                      error.text());
    }
    run.messages.inform("Error de Ingreso", "Correos enviados");
}

} // namespace

BatchProgram resultMailProgram(const QString& name, const MailProvider& provider) {
    return {name,
            "Envía el resultado de antígeno " + attachedResult + " por [" + provider.host.section + ']',
            [provider](BatchRun& run) { sendResult(run, provider); },
            {{"nombre", "Nombre del destinatario"}, recipientOption}};
}

} // namespace fichero
