#include "temp/results/messaging.h"

#include <QRegularExpression>

namespace fichero {
namespace {

void send(BatchRun& run) {
    const QString telephone = run.option("telefono").trimmed();
    if (!QRegularExpression("^[0-9]+$").match(telephone).hasMatch())
        throw UsageError("El teléfono debe tener solo dígitos.");
    const Server service = serverOf(run.installation, whatsAppHost, whatsAppPort);
    const QString token = run.installation.text(whatsAppToken);
    if (token.isEmpty()) run.installation.refuse(whatsAppToken, "el token de acceso al servicio");

    try {
        postForm(run.installation, service, "/api/message/send",
                 {{"targetPhone", telephone}, {"message", run.option("texto")}, {"token", token}});
    } catch (const NetworkError& error) {
        throw Failure("No se pudo enviar el mensaje de WhatsApp.", error.text());
    }
}

} // namespace

BatchProgram aaa_envio_watsapp() {
    return {"aaa_envio_watsapp",
            "Envía un mensaje de WhatsApp",
            send,
            {{"telefono", "Número del destinatario, solo dígitos"}, {"texto", "El mensaje", "hola"}}};
}

} // namespace fichero
