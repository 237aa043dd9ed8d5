#include "platform/transfer.h"

#include <QUrl>

namespace fichero {

Server serverOf(const Installation& installation, const Setting& host, const Setting& port) {
    const Server server{installation.text(host), installation.number(port)};
    QUrl url;
    url.setHost(server.host);
    if (url.host().isEmpty()) installation.refuse(host, "el nombre o la dirección del servidor");
    if (server.port < 1 || server.port > 65535) installation.refuse(port, "un puerto, de 1 a 65535");
    return server;
}

Transfer::Transfer(const Installation& installation, const QString& scheme, const Server& server,
                   const QString& path) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(server.host);
    url.setPort(server.port);
    url.setPath(path);
    set(CURLOPT_ERRORBUFFER, error_.data());
    setText(CURLOPT_URL, url.toString(QUrl::FullyEncoded));
    set(
        CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });

    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!installation.text(trustedCertificates).isEmpty())
        setText(CURLOPT_CAINFO, installation.path(trustedCertificates));

    // A large attachment on a slow line may take long; only silence ends it.
    const long seconds = std::max(1, installation.number(networkPatience));
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, seconds);
}

void Transfer::setList(CURLoption option, const QByteArrayList& lines) {
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    lists_.emplace_back(list, curl_slist_free_all);
    set(option, list);
}

NetworkError::Cause NetworkError::cause() const {
    switch (number) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return Cause::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return Cause::Silent;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR: return Cause::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return Cause::Encryption;
    case CURLE_LOGIN_DENIED: return Cause::Login;
    case CURLE_BAD_FUNCTION_ARGUMENT: return Cause::Recipient;
    case CURLE_READ_ERROR: return Cause::Attachment;
    default: return Cause::Other;
    }
}

void Transfer::check(CURLcode result) const {
    if (result != CURLE_OK)
        throw NetworkError(result, QString::fromUtf8(error_[0] ? error_.data() : curl_easy_strerror(result)));
}

} // namespace fichero
