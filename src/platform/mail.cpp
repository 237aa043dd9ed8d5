/*
 * Builds one mail as MIME and hands it to libcurl to send over SMTP. sendMail() checks the
 * recipient, creates the Transfer, then fills a MIME tree through addBody() and addPdf(), while
 * headersOf() supplies the header lines. The tree belongs to sendMail() and must outlive
 * perform(), since libcurl reads it during the transfer.
 */
#include "platform/files.h"
#include "platform/transfer.h"

#include <QRegularExpression>
#include <QUuid>

namespace fichero {
namespace {

// As it stands if it is short and plain; otherwise as encoded words, each of whole characters, a line each.
QByteArray headerText(const QString& text) {
    // The class is printable ASCII without the equals sign, so a subject that already looks like
    // an encoded word is encoded too, as is one with a line break or an accent.
    static const QRegularExpression plain(R"(\A[ -<>-~]{0,900}\z)");
    if (plain.match(text).hasMatch()) return text.toLatin1();

    QByteArrayList pieces{QByteArray()};
    for (const char byte : text.toUtf8()) {
        const bool beginsCharacter = (byte & 0xC0) != 0x80;
        // A piece closes only where a new character begins: at 35 bytes it may still take one of
        // 4, which makes 39 bytes, 52 in base64 and 64 with the markers, under the 75 that an
        // encoded word may have.
        if (beginsCharacter && pieces.last().size() >= 36) pieces << QByteArray();
        pieces.last() += byte;
    }
    for (QByteArray& piece : pieces)
        piece = "=?UTF-8?B?" + piece.toBase64() + "?=";
    return pieces.join("\r\n ");
}

QByteArrayList headersOf(const Mail& mail, const QString& sender) {
    const QString id = QUuid::createUuid().toString(QUuid::Id128) + '@' + sender.section('@', -1);
    QByteArrayList lines{"Date: " + mail.date.toString(Qt::RFC2822Date).toLatin1(),
                         "Message-ID: <" + id.toLatin1() + '>'};
    for (const QString& header : mail.headers)
        lines << header.toLatin1();
    return lines << "Subject: " + headerText(mail.subject);
}

void addBody(curl_mime* content, const Mail& mail) {
    curl_mimepart* part = curl_mime_addpart(content);
    curl_mime_data(part, mail.body.toUtf8().constData(), CURL_ZERO_TERMINATED);
    curl_mime_type(part, mail.html ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    curl_mime_encoder(part, "quoted-printable");
}

QByteArray attachmentOf(const QString& path) {
    try {
        return readFile(path);
    } catch (const Failure& failure) {
        // A plain Failure from reading the PDF becomes a NetworkError, the type that callers of
        // sendMail() expect.
        throw NetworkError(CURLE_READ_ERROR, failure.text());
    }
}

void addPdf(curl_mime* content, const QString& path) {
    const QByteArray bytes = attachmentOf(path);
    curl_mimepart* part = curl_mime_addpart(content);
    // The size is passed because a PDF may hold zero bytes, at which a terminated string would
    // end.
    curl_mime_data(part, bytes.constData(), bytes.size());
    curl_mime_filename(part, QFileInfo(path).fileName().toUtf8().constData());
    curl_mime_type(part, "application/pdf");
    curl_mime_encoder(part, "base64");
}

} // namespace

bool isMailAddress(const QString& text) {
    static const QRegularExpression address(R"(\A[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9.-]+\z)");
    return address.match(text).hasMatch();
}

void sendMail(const Installation& installation, const MailAccount& account, const Mail& mail) {
    if (!isMailAddress(mail.recipient))
        throw NetworkError(CURLE_BAD_FUNCTION_ARGUMENT,
                           "La dirección del destinatario está vacía o no es válida.");

    Transfer transfer(installation, account.tlsFromStart ? "smtps" : "smtp", account.server, {});
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> content(curl_mime_init(transfer.handle()),
                                                                        curl_mime_free);
    addBody(content.get(), mail);
    if (!mail.attachedPdf.isEmpty()) addPdf(content.get(), mail.attachedPdf);

    transfer.setText(CURLOPT_USERNAME, account.mailbox);
    transfer.setText(CURLOPT_PASSWORD, account.password);
    transfer.setText(CURLOPT_MAIL_FROM, '<' + account.mailbox + '>');
    transfer.setList(CURLOPT_MAIL_RCPT, {'<' + mail.recipient.toLatin1() + '>'});
    transfer.setList(CURLOPT_HTTPHEADER, headersOf(mail, account.mailbox));
    transfer.set(CURLOPT_MIMEPOST, content.get());
    transfer.perform();
}

} // namespace fichero
