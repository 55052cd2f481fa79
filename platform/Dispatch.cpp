#include "platform/Dispatch.h"

#include "platform/JobReceiver.h"
#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>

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

/// The C library keeps what is freed for the next allocation, and a burst of pictures and pages leaves several
/// hundred kilobytes of it scattered in its heaps, which it seldom gives back by itself. Measured on the idle home
/// page: 0.9 MB.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Apart from Qt's own pool, on which QImage waits while it converts and scales. When its work is over, the memory that
/// the work freed goes back too.
WorkerPool& backgroundPool()
{
    static WorkerPool pool(WorkerPool::defaultThreads(), releaseFreedMemory);
    return pool;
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

void runInBackground(Job job)
{
    backgroundPool().start(std::move(job));
}

void waitForBackgroundJobs()
{
    backgroundPool().waitForDone();
}

void discardMainThreadJobs()
{
    if (QCoreApplication::instance())
        mainThreadReceiver().discard();
}

} // namespace zv
