/*
 * Passes the transport's calls on to one libcurl multi handle; perform() moves the transfers and
 * gathers the results of those that ended, for the caller to remove.
 */
#include "platform/http/Multi.h"

#include "platform/http/Easy.h"

namespace zv::http {

Multi::Multi()
{
    initialiseLibrary();
    handle_.reset(curl_multi_init());
}

bool Multi::add(CURL* easy)
{
    return curl_multi_add_handle(handle_.get(), easy) == CURLM_OK;
}

void Multi::remove(CURL* easy)
{
    curl_multi_remove_handle(handle_.get(), easy);
}

std::vector<std::pair<CURL*, CURLcode>> Multi::perform()
{
    int remaining = 0;
    curl_multi_perform(handle_.get(), &remaining);

    // Copied out first, because a message does not survive the removal of its handle.
    std::vector<std::pair<CURL*, CURLcode>> ended;
    while (const CURLMsg* message = curl_multi_info_read(handle_.get(), &remaining)) {
        if (message->msg == CURLMSG_DONE)
            ended.emplace_back(message->easy_handle, message->data.result);
    }
    return ended;
}

void Multi::wait(std::chrono::milliseconds longest)
{
    curl_multi_poll(handle_.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void Multi::wake()
{
    // libcurl remembers this until the next poll, so a wake just before wait() is not lost.
    curl_multi_wakeup(handle_.get());
}

} // namespace zv::http
