/*
 * Runs posted jobs on one worker thread, with mutex_ guarding the queue and both flags. post wakes
 * serve, which runs each job unlocked so that the job itself can post; the destructor sets
 * closing_ and joins the thread once the queue is empty.
 */
#include "platform/SerialQueue.h"

#include <pthread.h>

namespace zv {
namespace {

// Linux refuses longer thread names; the end of the label is kept.
constexpr qsizetype kMaxThreadName = 15;
thread_local const SerialQueue* currentQueue = nullptr;

} // namespace

SerialQueue::~SerialQueue()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SerialQueue::post(Job job)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!closing_ && !thread_.joinable())
        thread_ = std::thread(&SerialQueue::serve, this);
    changed_.notify_all();
}

void SerialQueue::drain()
{
    // A job waiting here for its own queue would never return, as busy_ stays set while it runs.
    if (isCurrent())
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool SerialQueue::isCurrent() const
{
    return currentQueue == this;
}

void SerialQueue::serve()
{
    currentQueue = this;
    pthread_setname_np(pthread_self(), label_.right(kMaxThreadName).constData());

    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Empty only when closing, so jobs left over run first.
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        job = nullptr; // what it captured may post again as it dies
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace zv
