#include "temp/results/messaging.h"

namespace fichero {

MailProvider::MailProvider(const QString& section, const QString& users, const QString& usualPort)
    : host{section, "servidor", "", "El servidor SMTP de " + users + '.'}, port{section, "puerto", usualPort},
      encryption{
          section, "cifrado", "",
          "«tls» desde el comienzo, o «starttls». Vacío: «tls» en el puerto 465 y «starttls» en los demás."},
      mailbox{section, "cuenta", "", "La casilla que envía, y su clave."}, password{section, "clave"} {}

MailAccount MailProvider::account(const Installation& installation) const {
    const Server server = serverOf(installation, host, port);
    const QString mode = installation.text(encryption).toLower();
    if (!QStringList{"", "tls", "starttls"}.contains(mode))
        installation.refuse(encryption, "«tls», «starttls» o quedar vacío");
    if (!isMailAddress(installation.text(mailbox))) installation.refuse(mailbox, "una dirección de correo");
    return {server, mode.isEmpty() ? server.port == 465 : mode == "tls", installation.text(mailbox),
            installation.text(password)};
}

QString MailProvider::advice(const NetworkError& error, const Setting& usedPort) const {
    using Cause = NetworkError::Cause;
    switch (error.cause()) {
    case Cause::Unreachable:
        return "No se llegó al servidor de correo. Revise " + host.label() + " y " + usedPort.label() +
               ", y que esta estación tenga red.";
    case Cause::Silent:
        return "El servidor de correo no respondió a tiempo. Revise " + host.label() + " y " +
               usedPort.label() + "; " + networkPatience.label() + " dice cuántos segundos se le espera.";
    case Cause::Certificate:
        return "No se pudo confiar en el certificado del servidor. Revise que " + host.label() +
               " sea el nombre que figura en ese certificado, y que " + trustedCertificates.label() +
               " nombre el archivo de la autoridad que lo firmó (vacío: las del sistema).";
    case Cause::Encryption:
        return "No se pudo cifrar la conexión con el servidor. Revise " + usedPort.label() + " y " +
               encryption.label() + '.';
    case Cause::Login:
        return "El servidor no aceptó la casilla o su clave. Revise " + mailbox.label() + " y " +
               password.label() + " (o la variable " + password.variable() + ").";
    case Cause::Recipient: return "Revise la dirección dada en --" + recipientOption.name + '.';
    case Cause::Attachment:
        return "Revise que " + attachedResult + " esté en la carpeta " + folders::hola.label() + '.';
    case Cause::Other: break;
    }
    return "Revise los ajustes [" + host.section + "] y que el servidor de correo funcione.";
}

} // namespace fichero
