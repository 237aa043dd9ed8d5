// One exchange with a server through libcurl: always over TLS, its certificate verified, with a time limit.
#pragma once

#include "platform/network.h"

#include <curl/curl.h>

#include <array>
#include <memory>

namespace fichero {

// For the mail and the web post alone; everyone else includes their headers.
class Transfer {
public:
    Transfer(const Installation& installation, const QString& scheme, const Server& server,
             const QString& path);

    CURL* handle() const { return handle_.get(); }

    template <class T>
    void set(CURLoption option, T value) {
        check(curl_easy_setopt(handle(), option, value));
    }
    void setText(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }
    void setList(CURLoption option, const QByteArrayList& lines);

    // Throws a NetworkError unless `result` is success.
    void check(CURLcode result) const;
    void perform() { check(curl_easy_perform(handle())); }

private:
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> lists_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace fichero
