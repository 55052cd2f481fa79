#pragma once

#include "platform/Dispatch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

/// Runs jobs side by side, on as many threads as they need and the machine has cores. Any thread may add one.
class WorkerPool {
public:
    /// Waits for the jobs.
    ~WorkerPool();

    void start(Job job);
    /// Waits until no job is left, counting those that the jobs start.
    void waitForDone();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::condition_variable allDone_;
    std::deque<Job> waiting_;
    std::size_t unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace zv
