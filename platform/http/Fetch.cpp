/*
 * Collects a transfer's callbacks into one Reply. fetch() goes through fetchThen(), whose listener
 * fills a shared Reply until onEnd moves it to `done`; fetchAndWait() blocks on a promise that the
 * same path fulfils.
 */
#include "platform/http/Fetch.h"

#include <future>

namespace zv::http {

Transfer fetch(Request request, Callback<Reply> done)
{
    return fetchThen(std::move(request), [done = std::move(done)](Reply reply) { done(std::move(reply)); });
}

Transfer fetchThen(Request request, std::function<void(Reply)> done, std::function<void(qint64, qint64)> progress)
{
    const auto reply = std::make_shared<Reply>();
    Listener listener;
    // Takes `progress` away from onData below, so that an upload does not report its reply's bytes
    // too.
    if (!request.uploadFile.isEmpty() || !request.form.isEmpty())
        listener.onUploadProgress = std::exchange(progress, {});
    listener.onHead = [reply](const Head& head) {
        reply->head = head;
        return true;
    };
    listener.onData = [reply, progress = std::move(progress)](const QByteArray& chunk) {
        reply->body += chunk;
        if (progress)
            progress(reply->body.size(), reply->head.contentLength);
        return true;
    };
    listener.onEnd = [reply, done = std::move(done)](const std::optional<Error>& error) {
        // onEnd does not judge the status, so a 404 without a transfer error becomes one here.
        reply->error = error ? error : reply->head.refusal();
        if (done)
            done(std::move(*reply));
    };
    return Transport::shared().start(std::move(request), std::move(listener));
}

Reply fetchAndWait(Request request)
{
    // Shared because std::function needs a copyable target and a promise only moves.
    const auto reply = std::make_shared<std::promise<Reply>>();
    auto arrival = reply->get_future();
    fetchThen(std::move(request), [reply](Reply whole) { reply->set_value(std::move(whole)); });
    return arrival.get();
}

} // namespace zv::http
