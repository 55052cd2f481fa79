#include "platform/Dispatch.h"

#include "platform/JobReceiver.h"
#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zv {
namespace {

JobReceiver& mainThreadReceiver()
{
    // Never destroyed: another thread may still post to it while the process exits.
    static auto* const receiver = new JobReceiver(QCoreApplication::instance()->thread());
    return *receiver;
}

// Made on the main thread as the application starts, before any other thread can post to it. Made by the first
// thread that posts, it would reach the main thread only through Qt's event queue, whose locks ThreadSanitizer does
// not see.
void makeMainThreadReceiver()
{
    mainThreadReceiver();
}
Q_COREAPP_STARTUP_FUNCTION(makeMainThreadReceiver)

/// The C library keeps what is freed for the next allocation, and a burst of pictures and pages leaves several
/// hundred kilobytes of it scattered in its heaps, which it seldom gives back by itself. Measured on the idle home
/// page: 0.9 MB.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Closes a pool when the process exits, as a static's destructor would, but leaves it in place: a thread that outlives
/// `main`, or a library that calls `exit` while the client runs, may still give it a job, which is then dropped.
struct ClosedAtExit {
    WorkerPool& pool;
    ~ClosedAtExit() { pool.close(); }
};

/// The background jobs given and not yet finished, of both pools and waiting elsewhere.
class Unfinished {
public:
    static Unfinished& all()
    {
        // Never destroyed, as the pools are not.
        static auto* const unfinished = new Unfinished;
        return *unfinished;
    }

    /// One job, counted while it lives.
    struct Counted {
        Counted() { all().add(1); }
        ~Counted() { all().add(-1); }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    };

    void waitForNone()
    {
        std::unique_lock lock(mutex_);
        none_.wait(lock, [this] { return count_ == 0; });
    }

private:
    void add(int jobs)
    {
        const std::scoped_lock lock(mutex_);
        count_ += jobs;
        if (count_ == 0)
            none_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable none_;
    std::int64_t count_ = 0;
};

/// The job, counted until it has run and what it holds is gone, or until it is dropped.
Job counted(Job job)
{
    return [held = unfinishedJob(), job = std::move(job)]() mutable {
        job();
        job = nullptr;
    };
}

enum class Pool { General, Pictures };

/// Apart from Qt's own pool, on which QImage waits while it converts and scales. When its work is over, the memory that
/// the work freed goes back too.
template <Pool>
WorkerPool& pool()
{
    static auto* const made = new WorkerPool(WorkerPool::defaultThreads(), releaseFreedMemory);
    static const ClosedAtExit closing{*made};
    return *made;
}

} // namespace

bool isMainThread()
{
    const QObject* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void postToMain(Job job)
{
    if (QCoreApplication::instance())
        mainThreadReceiver().post(std::move(job));
}

void postToMain(const QPointer<QObject>& owner, Job job)
{
    postToMain([owner, job = std::move(job)] {
        if (owner)
            job();
    });
}

void runOnMain(const QPointer<QObject>& owner, Job job)
{
    if (!isMainThread())
        postToMain(owner, std::move(job));
    else if (owner)
        job();
}

UnfinishedJob unfinishedJob()
{
    return std::make_shared<const Unfinished::Counted>();
}

void runInBackground(Job job)
{
    pool<Pool::General>().start(counted(std::move(job)));
}

void decodeInBackground(Job job)
{
    pool<Pool::Pictures>().start(counted(std::move(job)));
}

void waitForBackgroundJobs()
{
    // A job that gives another counts it before it ends itself, so the count is none only once all are done.
    Unfinished::all().waitForNone();
}

void discardMainThreadJobs()
{
    if (QCoreApplication::instance())
        mainThreadReceiver().discard();
}

} // namespace zv
