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

} // namespace fichero
