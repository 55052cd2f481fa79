#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

/// The base of an object with one worker thread and a bounded queue of jobs.
/// A subclass calls Stop() in its destructor, while its hooks still exist.
template <typename Job>
class ActiveObj {
public:
    static constexpr std::size_t kCapacity = 1024;

    ActiveObj() = default;
    virtual ~ActiveObj() { Q_ASSERT(!worker_.joinable()); }
    Q_DISABLE_COPY_MOVE(ActiveObj)

    /// Returns once OnThreadStart has run: 0, or the error that prevented the thread.
    virtual int Start()
    {
        std::unique_lock lock(mutex_);
        if (worker_.joinable())
            return 0;
        try {
            worker_ = std::thread([this] { ThreadMain(); });
        } catch (const std::system_error& error) {
            return error.code().value();
        }
        changed_.wait(lock, [this] { return running_; });
        return 0;
    }

    /// Appends a job. A producer that meets a full queue waits for room and is then slowed down; the job is refused
    /// only when no worker is there to make room.
    bool Post(std::unique_ptr<Job> job)
    {
        std::unique_lock lock(mutex_);
        const bool wasFull = jobs_.size() >= kCapacity;
        changed_.wait(lock, [this] { return jobs_.size() < kCapacity || !running_; });
        if (jobs_.size() >= kCapacity)
            return false;
        jobs_.push_back(std::move(job));
        changed_.notify_all();
        lock.unlock();
        if (wasFull)
            std::this_thread::sleep_for(kThrottle);
        return true;
    }

    /// Lets the worker finish the job in hand and waits for its end. Jobs behind that one are discarded.
    void Stop()
    {
        {
            const std::lock_guard lock(mutex_);
            running_ = false;
        }
        changed_.notify_all();
        if (worker_.joinable())
            worker_.join();
        const std::lock_guard lock(mutex_);
        jobs_.clear();
    }

    [[nodiscard]] bool IsRunning() const
    {
        const std::lock_guard lock(mutex_);
        return running_;
    }

protected:
    virtual void OnThreadStart() = 0;
    virtual void OnJob(std::unique_ptr<Job> job) = 0;
    virtual void OnThreadStop() = 0;

    /// The next job without waiting, or null: lets OnThreadStop save what is left.
    [[nodiscard]] std::unique_ptr<Job> TakeQueuedJob()
    {
        const std::lock_guard lock(mutex_);
        return jobs_.empty() ? nullptr : popFront();
    }

private:
    static constexpr std::chrono::milliseconds kThrottle{100};

    void ThreadMain()
    {
        OnThreadStart();
        {
            const std::lock_guard lock(mutex_);
            running_ = true;
        }
        changed_.notify_all();
        while (auto job = TakeJob())
            OnJob(std::move(job));
        OnThreadStop();
    }

    /// Null tells the worker to stop.
    std::unique_ptr<Job> TakeJob()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !jobs_.empty() || !running_; });
        return running_ ? popFront() : nullptr;
    }

    std::unique_ptr<Job> popFront()
    {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        changed_.notify_all();
        return job;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::thread worker_;
    bool running_ = false;
};
