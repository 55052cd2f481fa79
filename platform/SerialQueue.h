#pragma once

#include "platform/Dispatch.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace zv {

/// Runs jobs one at a time, in the order posted, on a thread of its own that starts with the first job.
/// Destroying the queue runs what is left first, so declare it after the members that its jobs use.
class SerialQueue {
public:
    explicit SerialQueue(QByteArray label) : label_(std::move(label)) {}
    ~SerialQueue();

    void post(Job job);

    /// Runs the job after those posted so far and waits for its result; from the queue itself it runs at once.
    template <class Function>
    auto run(Function function)
    {
        if (isCurrent())
            return function();
        const auto task = std::make_shared<std::packaged_task<decltype(function())()>>(std::move(function));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result.get();
    }

    /// Waits until no job is left.
    void drain();

    bool isCurrent() const;

private:
    void serve();

    const QByteArray label_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace zv
