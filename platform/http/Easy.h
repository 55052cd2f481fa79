#pragma once

#include "platform/http/Message.h"

#include <curl/curl.h>

#include <array>
#include <memory>

namespace zv::http {

/// Readies libcurl for the whole program, once, before its first handle. Never undone: an abandoned name look-up may
/// still be inside the library at exit.
void initialiseLibrary();

/// A libcurl easy handle set up for one request, with everything that the handle points to.
class Easy {
public:
    explicit Easy(const Request& request);
    Q_DISABLE_COPY_MOVE(Easy)

    CURL* handle() const { return handle_.get(); }

    template <class Value>
    void set(CURLoption option, Value value)
    {
        keepFirstFailure(curl_easy_setopt(handle(), option, value));
    }

    /// The first step of the set-up that failed. Such a handle must not run: it may lack a safety option.
    CURLcode setUpResult() const { return setUpResult_; }

    QString effectiveUrl() const;
    std::optional<Error> errorFor(CURLcode result) const;

private:
    void setConnection(const Request& request);
    void setHeaders(const Headers& headers);
    void setForm(const QList<FormPart>& parts);
    void keepFirstFailure(CURLcode result);
    ErrorCode codeFor(CURLcode result) const;
    static CURL* newHandle();

    QByteArray body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
    /// Declared after what it points to, so that it goes first.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{newHandle(), curl_easy_cleanup};
    CURLcode setUpResult_ = CURLE_OK;
};

} // namespace zv::http
