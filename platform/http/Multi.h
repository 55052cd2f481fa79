#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace zv::http {

/// libcurl's multi handle, which also holds the DNS cache and the idle connections. Only wake() may be called from a
/// thread other than the transport's.
class Multi {
public:
    Multi();

    [[nodiscard]] bool add(CURL* easy);
    void remove(CURL* easy);

    /// Moves every transfer as far as it will go, and answers those that ended.
    std::vector<std::pair<CURL*, CURLcode>> perform();

    /// Sleeps until a socket is ready, wake() is called or the time is up.
    void wait(std::chrono::milliseconds longest);
    void wake();

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle_{nullptr, curl_multi_cleanup};
};

} // namespace zv::http
