/*
 * Runs the thread that all transfers share. start() queues a Job under the mutex and wakes the
 * thread; run() takes the queue, hands the jobs to ActiveJobs, drives them one round and sleeps
 * until a socket, a wake or the nearest deadline. A Transfer holds its job weakly, so its calls do
 * nothing once the job is gone. Shutting down sets `stopping_`, joins the thread and ends whatever
 * is still queued.
 */
#include "platform/http/Transport.h"

#include "platform/Shared.h"
#include "platform/http/Job.h"
#include "platform/http/Multi.h"

#include <map>

namespace zv::http {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Caps the sleep when no job has a deadline; its 3,600,000 ms fit the int that Multi::wait()
// passes on.
constexpr std::chrono::hours kLongestSleep{1};

Error stopped()
{
    return {kCancelled, "the program is quitting"};
}

/// The transfers that the multi handle is driving.
class ActiveJobs {
public:
    explicit ActiveJobs(Multi& multi) : multi_(multi) {}
    Q_DISABLE_COPY_MOVE(ActiveJobs)

    ~ActiveJobs()
    {
        while (!jobs_.empty())
            take(jobs_.begin()->first)->end(stopped());
    }

    void add(const std::shared_ptr<Job>& job)
    {
        // A job that cannot start still goes through end(), so its listener hears onEnd.
        if (const auto error = job->prepare())
            job->end(error);
        else if (!multi_.add(job->handle()))
            job->end(Error{kUnknown, "Connection can't be initialized"});
        else
            jobs_.emplace(job->handle(), job);
    }

    void drive()
    {
        endWhere(&Job::isCancelled, kCancelled, "cancelled");
        for (const auto& [handle, job] : jobs_)
            job->applyPause();
        // Silence is judged by the time before reading, so that a slow listener cannot time out its neighbours.
        const auto began = steady_clock::now();
        for (const auto& [handle, result] : multi_.perform())
            take(handle)->finish(result);
        endWhere([began](const Job& job) { return job.deadline() <= began; }, kTimedOut, "the server fell silent");
    }

    milliseconds timeToNextDeadline() const
    {
        const auto now = steady_clock::now();
        auto next = now + kLongestSleep;
        for (const auto& [handle, job] : jobs_)
            next = std::min(next, job->deadline());
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. A
        // deadline already past gives 0.
        return std::chrono::ceil<milliseconds>(std::max(next, now) - now);
    }

private:
    std::shared_ptr<Job> take(CURL* handle)
    {
        // Must come before the job is ended, which frees the handle.
        multi_.remove(handle);
        return std::move(jobs_.extract(handle).mapped());
    }

    void endWhere(const std::function<bool(const Job&)>& matches, ErrorCode code, const char* why)
    {
        for (auto next = jobs_.begin(); next != jobs_.end();) {
            // `next` moves on before take() erases the current entry and invalidates its iterator.
            if (const auto current = next++; matches(*current->second))
                take(current->first)->end(Error{code, why});
        }
    }

    Multi& multi_;
    std::map<CURL*, std::shared_ptr<Job>> jobs_;
};

} // namespace

void Transfer::cancel() const
{
    if (const auto job = job_.lock())
        job->cancel();
}

void Transfer::pause() const
{
    if (const auto job = job_.lock())
        job->setPaused(true);
}

void Transfer::resume() const
{
    if (const auto job = job_.lock())
        job->setPaused(false);
}

Transport& Transport::shared()
{
    return zv::shared<Transport>();
}

Transport::Transport() : multi_(std::make_shared<Multi>()), thread_([this] { run(); }) {}

Transport::~Transport()
{
    shutDown();
}

Transfer Transport::start(Request request, Listener listener)
{
    const auto job = std::make_shared<Job>(std::move(request), std::move(listener), multi_);
    if (const std::scoped_lock lock(mutex_); !stopping_) {
        incoming_.push_back(job);
        multi_->wake();
        return Transfer(job);
    }
    // Outside the lock, because onEnd may call start() again.
    job->end(stopped());
    return {};
}

void Transport::shutDown()
{
    if (const std::scoped_lock lock(mutex_); std::exchange(stopping_, true))
        return;
    multi_->wake();
    // The transport's own thread must not get here, as it cannot join itself. Afterwards
    // `stopping_` keeps the queue from growing, so it is read without the lock.
    thread_.join();
    for (const auto& job : std::exchange(incoming_, {}))
        job->end(stopped());
}

void Transport::run()
{
    pthread_setname_np(pthread_self(), "http");
    // Declared outside the loop, so that on return the lock is released before this destructor
    // ends the jobs, whose listeners may call start().
    ActiveJobs active(*multi_);
    for (;;) {
        std::unique_lock lock(mutex_);
        if (stopping_)
            return;
        const auto started = std::exchange(incoming_, {});
        lock.unlock();

        for (const auto& job : started)
            active.add(job);
        active.drive();
        multi_->wait(active.timeToNextDeadline());
    }
}

} // namespace zv::http
