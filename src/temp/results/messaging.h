// The programs with which the laboratory sends mail and WhatsApp messages, and their settings.
#pragma once

#include "data/folders.h"
#include "platform/network.h"
#include "temp/batch.h"

namespace fichero {

namespace folders {
inline const Setting hola =
    setting("hola", "c:\\hola", "Guarda chile.pdf, el resultado que adjuntan vamos y vamos2.");
} // namespace folders

inline const QString attachedResult = "chile.pdf";

struct MailProvider {
    MailProvider(const QString& section, const QString& users, const QString& usualPort);

    // Throws the Failure that names a setting that is missing or wrong.
    MailAccount account(const Installation& installation) const;
    // What to correct when a mail sent through `usedPort` did not go, in a sentence or two.
    QString advice(const NetworkError& error, const Setting& usedPort) const;

    Setting host, port, encryption, mailbox, password;
};

inline const MailProvider providerA("correo_a", "vamos y enviacorreos", "25");
inline const MailProvider providerB("correo_b", "vamos2", "465");

inline const Setting componentPort{"correo_a", "puerto_enviacorreos", "587",
                                   "El puerto que usa enviacorreos en vez del anterior."};

inline const Setting whatsAppHost{"whatsapp", "servidor", "", "El servicio web de mensajería."};
inline const Setting whatsAppPort{"whatsapp", "puerto", "12345"};
inline const Setting whatsAppToken{"whatsapp", "token"};
inline const Setting whatsAppNumber{
    "whatsapp", "telefono", "", "El número del laboratorio, que aparece al pie del correo de resultados."};

inline const Setting registrarLibrary{
    "acepta", "registrador", "registrador",
    "La biblioteca que ofrece DLLSelfRegister; su extensión puede omitirse."};
inline const Setting componentLibrary{"acepta", "componente", "correo64.dll",
                                      "La biblioteca de 64 bits por registrar, en esta carpeta."};

inline const BatchOption recipientOption{"correo", "Dirección del destinatario"};

BatchProgram aaa_envio_watsapp();
BatchProgram enviacorreos();
BatchProgram acepta();
BatchProgram vamos();
BatchProgram vamos2();
BatchProgram carga_correos();

// What `vamos` and `vamos2` are.
BatchProgram resultMailProgram(const QString& name, const MailProvider& provider);

} // namespace fichero
