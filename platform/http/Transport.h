#pragma once

#include "platform/http/Message.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zv::http {

class Job;
class Multi;

/// What a transfer reports; every member may be empty. All run on the transport's one thread and so must not wait.
/// Answering false ends the transfer with kCancelled.
struct Listener {
    /// The end of each block of header fields, those of redirects included.
    std::function<bool(const Head&)> onHeaderBlock = {};
    /// The head of the final reply, whatever its status: once, before its body.
    std::function<bool(const Head&)> onHead = {};
    std::function<bool(const QByteArray& chunk)> onData = {};
    /// Each block read from Request::uploadFile.
    std::function<bool(const QByteArray& block, qint64 fileSize)> onUploadBlock = {};
    std::function<void(qint64 sent, qint64 total)> onUploadProgress = {};
    /// Last and exactly once, unless Transfer::cancel() came first. The status is not judged: a 404 has no error.
    std::function<void(const std::optional<Error>&)> onEnd = {};
};

/// A handle on a transfer, usable from any thread. Dropping it lets the transfer run on.
class Transfer {
public:
    Transfer() = default;

    /// Once this returns, the listener is not running and never will. It waits for a call in progress, so do not hold
    /// a lock that the listener takes; the listener itself may call it.
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    friend class Transport;
    explicit Transfer(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    std::weak_ptr<Job> job_;
};

/// Runs every HTTP transfer of the program on one thread. Most callers want Fetch.h.
class Transport {
public:
    static Transport& shared();

    Transport();
    ~Transport();

    /// Callable from any thread, listeners included.
    Transfer start(Request request, Listener listener);

    /// Ends every transfer at once with kCancelled and joins the thread. Later starts end likewise, inside start().
    void shutDown();

private:
    void run();

    std::shared_ptr<Multi> multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> incoming_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zv::http
