#pragma once

#include "platform/http/Easy.h"
#include "platform/http/Transport.h"

#include <QFile>

#include <atomic>

namespace zv::http {

/// One transfer inside the transport: it turns libcurl's callbacks into those of a Listener. cancel() and setPaused()
/// are for any thread, the rest for the transport's.
class Job {
public:
    using Time = std::chrono::steady_clock::time_point;

    Job(Request request, Listener listener, std::weak_ptr<Multi> multi);

    void cancel();
    void setPaused(bool paused);

    /// Makes the handle, or says why there is none.
    [[nodiscard]] std::optional<Error> prepare();
    CURL* handle() const { return easy_ ? easy_->handle() : nullptr; }
    bool isCancelled() const { return cancelled_; }
    void applyPause();
    /// When the transfer times out unless a byte moves first.
    Time deadline() const;

    /// Each tells the listener, lets go of it and frees the handle, which must have left the multi handle.
    void finish(CURLcode result);
    void end(const std::optional<Error>& error);

private:
    template <class Result, class... Parameters, class... Arguments>
    bool tell(std::function<Result(Parameters...)> Listener::*member, const Arguments&... arguments);
    template <bool (Job::*receive)(const QByteArray&)>
    static size_t onReceived(char* bytes, size_t size, size_t count, void* job);
    static size_t onRead(char* buffer, size_t size, size_t count, void* job);
    static int onProgress(void* job, curl_off_t, curl_off_t, curl_off_t toSend, curl_off_t sent);

    bool receiveHeaderLine(const QByteArray& line);
    bool receiveData(const QByteArray& chunk);
    bool announceHead();
    /// False, with the reason kept, when a body of this length is more than the request takes.
    bool fits(qint64 bodyLength);
    void noteActivity() { lastActivity_ = std::chrono::steady_clock::now(); }
    void wakeTransport() const;

    const Request request_;
    const std::weak_ptr<Multi> multi_;

    /// Held through every call of the listener, so that cancel() can wait for one in progress.
    std::recursive_mutex listenerMutex_;
    std::shared_ptr<const Listener> listener_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> wantsPause_ = false;

    std::optional<Easy> easy_;
    std::optional<QFile> upload_;
    Head head_;
    /// Why we, and not libcurl, broke the transfer off.
    std::optional<Error> abortReason_;
    Time lastActivity_;
    qint64 sent_ = 0;
    qint64 received_ = 0;
    bool headAnnounced_ = false;
    bool paused_ = false;
};

} // namespace zv::http
