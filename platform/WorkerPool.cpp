#include "platform/WorkerPool.h"

namespace zv {

WorkerPool::~WorkerPool()
{
    waitForDone();
}

void WorkerPool::start(Job job)
{
    const std::scoped_lock lock(mutex_);
    // The job goes after the lock, so what it holds may post again as it goes.
    if (closed_)
        return;
    waiting_.push_back(std::move(job));
    if (running_ < std::min(++unfinished_, mostThreads_)) {
        // Each has let the lock go for the last time, so it ends at once.
        for (const std::thread::id id : std::exchange(ended_, {}))
            threads_.remove_if([id](const std::jthread& thread) { return thread.get_id() == id; });
        ++running_;
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    jobAdded_.notify_one();
}

void WorkerPool::close()
{
    std::list<std::jthread> threads;
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return unfinished_ == 0; });
    closed_ = true;
    threads.swap(threads_);
    lock.unlock();
    // Each thread ends at the stop that its destructor asks for, and is joined.
}

void WorkerPool::waitForDone()
{
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return unfinished_ == 0; });
}

std::size_t WorkerPool::threadCount()
{
    const std::scoped_lock lock(mutex_);
    return running_;
}

void WorkerPool::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    bool hasRunWhenIdle = false;
    while (!stop.stop_requested()) {
        if (!jobAdded_.wait_for(lock, stop, idleTime_, [this] { return !waiting_.empty(); })) {
            if (stop.stop_requested() || running_ > 1 || !whenIdle_ || std::exchange(hasRunWhenIdle, true))
                break;
            lock.unlock();
            whenIdle_();
            lock.lock();
            if (waiting_.empty())
                break;
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job();
        job = nullptr; // what it holds is gone before anybody hears that it has finished
        lock.lock();
        if (--unfinished_ == 0)
            allDone_.notify_all();
        hasRunWhenIdle = false;
    }
    --running_;
    ended_.push_back(std::this_thread::get_id());
}

} // namespace zv
