#pragma once

#include "comm/corehttp/CHttpRequest.h"
#include "comm/corehttp/ZVHttpDelegate.h"
#include "platform/http/Transport.h"

#include <atomic>
#include <condition_variable>
#include <deque>

/// One transfer of the core library, run once. A started task keeps itself alive until it ends. There is no limit on
/// its total time, only on connecting and on a minute's silence.
///
/// The delegate is not owned. At quit all tasks are cancelled and awaited before any shared instance is destroyed; a
/// delegate that may end sooner calls Cancel() and Wait() on its tasks first.
class CHttpTask : public std::enable_shared_from_this<CHttpTask> {
public:
    enum class State {
        Created = 0,
        NotPrepared = 1,
        Requesting = 2,
        Uploading = 3,
        Cancelled = 4,
        NoThread = 5,
        CannotOpenFile = 6,
        Failed = 8,
        Completed = 9,
    };

    /// The delegate may be null.
    static std::shared_ptr<CHttpTask> Create(std::shared_ptr<CHttpRequest> request, zvsync::ZVHttpDelegate* delegate);

    /// Cancels every asynchronous task and waits for their threads.
    static void GlobalCleanup();

    void SetConnectTimeout(int seconds) { connectTimeout_ = std::chrono::seconds(seconds); }

    /// Runs the request on a thread of its own; false when it could not be started.
    bool StartAsync();
    /// Runs the request on the caller's thread and collects the body in GetReply(); true when it completed.
    bool Perform();
    /// These post the request's upload file, and drop the reply's body.
    bool Upload();
    bool UploadAsync();

    /// Callable from any thread. A delegate call in progress may still finish; no other follows.
    void Cancel();
    void Pause();
    void Resume();
    /// Returns once the delegate hears no more. Not for the delegate's own calls.
    void Wait();

    State GetState() const { return state_; }
    /// For the delegate's calls, or once the task has ended.
    int GetStatusCode() const { return head_.status; }
    const QByteArray& GetReply() const { return reply_; }

private:
    /// One report of the transport, replayed on the task's thread; false cancels.
    using Event = std::function<bool()>;

    CHttpTask() = default;

    bool prepare(State running);
    State prepareRequest();
    State prepareUpload();
    bool runOnNewThread();
    bool runHere();
    void run();
    zv::http::Listener listener();
    bool push(Event event);
    Event nextEvent();
    bool receive(const QByteArray& chunk);
    bool finish(const std::optional<zv::http::Error>& error);
    void becomeIdle();
    bool isRunning() const;

    std::shared_ptr<CHttpRequest> request_;
    zvsync::ZVHttpDelegate* delegate_ = nullptr;
    std::chrono::seconds connectTimeout_{30};
    zv::http::Request prepared_;
    bool synchronous_ = false;
    zv::http::Transfer transfer_;
    zv::http::Head head_;
    QByteArray reply_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<State> state_ = State::Created;
    bool busy_ = false;
    std::deque<Event> events_;
};
