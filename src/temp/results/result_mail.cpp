/*
 * Builds and sends the mail that carries an antigen result as an attached PDF. `resultMailProgram`
 * makes a program for one mail provider; when it runs, `sendResult` gets the provider's account,
 * has `resultMail` compose the message from the run's options and the installation's settings, and
 * sends it. A network failure ends the run with the provider's advice.
 */
#include "platform/folder.h"
#include "temp/results/messaging.h"

#include <QRegularExpression>

namespace fichero {
namespace {

// The name and the telephone are escaped because the body is HTML: "A & B" has to travel as "A
// &amp; B". The join closes and opens the inner paragraphs, and the outer tags complete the first
// and the last.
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

// One line, with the blanks inside it as they were given: a line break stands for one blank.
QString recipientName(const QString& given) {
    // Control characters, tabs included, and the Unicode line and paragraph separators. A whole
    // run becomes one blank, so "Ana\r\nRosa" gives "Ana Rosa"; the name goes into the subject,
    // which has to stay on one line.
    static const QRegularExpression breaks(R"([\p{Cc}\x{2028}\x{2029}]+)");
    return QString(given).replace(breaks, " ").trimmed();
}

Mail resultMail(const BatchRun& run, const QString& mailbox) {
    const QString name = recipientName(run.option("nombre"));
    const QString address = run.option(recipientOption.name).trimmed();
    const QString from = "Laboratorio Tavolux<" + mailbox + '>';
    // The initializers have to follow the order in which Mail declares its members.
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
        // The error's text is appended after `arg` has run, so a "%1" inside it is left as it is.
        throw TitledFailure(Message::Icon::Stop, "Error",
                            QString("No se pudo enviar el mensaje\nError: %1\nMensaje: ").arg(error.number) +
                                error.text(),
                            provider.advice(error, provider.port));
    }
    // Reached only if `sendMail` returned without throwing.
    run.messages.inform("Error de Ingreso", "Correos enviados");
}

} // namespace

// The provider is captured by value, since the program runs after this call has ended and the
// reference may no longer hold then.
BatchProgram resultMailProgram(const QString& name, const MailProvider& provider) {
    return {name,
            "Envía el resultado de antígeno " + attachedResult + " por [" + provider.host.section + ']',
            [provider](BatchRun& run) { sendResult(run, provider); },
            {{"nombre", "Nombre del destinatario"}, recipientOption}};
}

} // namespace fichero
