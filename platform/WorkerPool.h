#pragma once

#include "platform/Dispatch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

/// Runs jobs side by side, on as many threads as they need, up to `mostThreads`. Any thread may add one. A thread
/// once started lasts as long as the pool.
class WorkerPool {
public:
    /// The pool's work is short: a picture is decoded in a few milliseconds, and a page asks for a few dozen at once.
    /// Four threads keep up with that, and a machine with many cores would otherwise keep a thread, idle, for each.
    static constexpr unsigned kMostThreads = 4;

    explicit WorkerPool(std::size_t mostThreads = std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads))
        : mostThreads_(mostThreads)
    {}
    /// Waits for the jobs.
    ~WorkerPool();

    void start(Job job);
    /// Waits until no job is left, counting those that the jobs start.
    void waitForDone();

private:
    void work(const std::stop_token& stop);

    const std::size_t mostThreads_;
    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::condition_variable allDone_;
    std::deque<Job> waiting_;
    std::size_t unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace zv
