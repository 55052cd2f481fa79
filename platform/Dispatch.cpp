#include "platform/Dispatch.h"

#include "platform/JobReceiver.h"
#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>

namespace zv {
namespace {

JobReceiver& mainThreadReceiver()
{
    // Never destroyed: another thread may still post to it while the process exits.
    static auto* const receiver = new JobReceiver(QCoreApplication::instance()->thread());
    return *receiver;
}

/// Apart from Qt's own pool, on which QImage waits while it converts and scales.
WorkerPool& backgroundPool()
{
    static WorkerPool pool;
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
