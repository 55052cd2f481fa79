#include "platform/WorkerPool.h"

namespace zv {

WorkerPool::~WorkerPool()
{
    waitForDone();
}

void WorkerPool::start(Job job)
{
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
    if (threads_.size() < std::min(++unfinished_, mostThreads_))
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    jobAdded_.notify_one();
}

void WorkerPool::waitForDone()
{
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkerPool::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (jobAdded_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job();
        job = nullptr; // what it holds is gone before anybody hears that it has finished
        lock.lock();
        if (--unfinished_ == 0)
            allDone_.notify_all();
    }
}

} // namespace zv
