#include "platform/transfer.h"

#include <QUrl>

namespace fichero {

void postForm(const Installation& installation, const Server& server, const QString& path,
              const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);

    Transfer transfer(installation, "https", server, path);
    transfer.setList(CURLOPT_HTTPHEADER, {"content-type: application/x-www-form-urlencoded"});
    transfer.set(CURLOPT_COPYPOSTFIELDS, pairs.join('&').constData());
    transfer.perform();

    long status = 0;
    curl_easy_getinfo(transfer.handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2)
        throw NetworkError(CURLE_HTTP_RETURNED_ERROR,
                           QString("El servicio respondió con el estado %1.").arg(status));
}

} // namespace fichero
