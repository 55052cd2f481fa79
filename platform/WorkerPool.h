#pragma once

#include "platform/Dispatch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

/// Runs jobs side by side, on as many threads as they need, up to `mostThreads`. Any thread may add one. A thread that
/// has waited `idleTime` for a job ends, and the last one to end runs `whenIdle` first.
class WorkerPool {
public:
    /// The pool's work is short: a picture is decoded in a few milliseconds, and a page asks for a few dozen at once.
    /// Four threads keep up with that, and a machine with many cores would otherwise keep a thread, idle, for each.
    static constexpr unsigned kMostThreads = 4;
    /// The work comes in bursts, a page's pictures at a time, with nothing in between while the listener reads or
    /// listens; a thread that waits through that only holds its stack.
    static constexpr std::chrono::milliseconds kIdleTime{3000};

    /// One a core, up to `kMostThreads`.
    static std::size_t defaultThreads() { return std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads); }

    explicit WorkerPool(std::size_t mostThreads = defaultThreads(), std::function<void()> whenIdle = {},
                        std::chrono::milliseconds idleTime = kIdleTime)
        : mostThreads_(mostThreads), idleTime_(idleTime), whenIdle_(std::move(whenIdle))
    {}
    /// Waits for the jobs.
    ~WorkerPool();

    /// Does nothing with the job once the pool is closed.
    void start(Job job);
    /// Waits for the jobs and ends the threads; from then on it drops any job it is given, on the thread that gives it.
    void close();
    /// Waits until no job is left, counting those that the jobs start.
    void waitForDone();
    /// The threads that run or wait for a job now.
    [[nodiscard]] std::size_t threadCount();

private:
    void work(const std::stop_token& stop);

    const std::size_t mostThreads_;
    const std::chrono::milliseconds idleTime_;
    const std::function<void()> whenIdle_;
    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::condition_variable allDone_;
    std::deque<Job> waiting_;
    std::size_t unfinished_ = 0;
    std::size_t running_ = 0;
    bool closed_ = false;
    std::vector<std::thread::id> ended_; ///< threads that have left their loop and are joined at the next start
    std::list<std::jthread> threads_;
};

} // namespace zv
