// Sending mail and posting web forms. Whatever goes wrong on the way throws a NetworkError.
#pragma once

#include "core/failure.h"
#include "data/installation.h"

#include <QDateTime>

namespace fichero {

inline const Setting trustedCertificates{
    "red", "certificados", "",
    "Archivo PEM con las autoridades en que se confía al enviar correo o WhatsApp; vacío, las del sistema."};
inline const Setting networkPatience{"red", "espera", "60",
                                     "Segundos que se espera a un servidor que no responde."};

// `number` is libcurl's; the text is libcurl's words, or ours where the program itself refused.
class NetworkError : public Failure {
public:
    // What the user may have to correct.
    enum class Cause { Unreachable, Silent, Certificate, Encryption, Login, Recipient, Attachment, Other };

    NetworkError(int code, const QString& text) : Failure(text), number(code) {}

    Cause cause() const;

    int number;
};

struct Server {
    QString host;
    int port;
};

// Throws the Failure that names the setting if one is empty or makes no sense.
Server serverOf(const Installation& installation, const Setting& host, const Setting& port);

struct MailAccount {
    Server server;
    bool tlsFromStart; // otherwise STARTTLS, which the server must accept
    QString mailbox;
    QString password;
};

// Subject and body may hold anything; the headers are the caller's own ASCII text.
struct Mail {
    QDateTime date;
    QString recipient;
    QStringList headers; // "From: ...", "To: ..." and any others
    QString subject;
    QString body;
    bool html = false;
    QString attachedPdf; // a path, or empty
};

// True for one plain address, which can stand in a header or a command without changing it.
bool isMailAddress(const QString& text);

void sendMail(const Installation& installation, const MailAccount& account, const Mail& mail);

using FormFields = std::vector<std::pair<QString, QString>>;

// Over HTTPS. Any answer but a success is a refusal; its content is not read.
void postForm(const Installation& installation, const Server& server, const QString& path,
              const FormFields& fields);

} // namespace fichero
