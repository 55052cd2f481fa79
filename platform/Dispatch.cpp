#include "platform/Dispatch.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace zv {
namespace {

QObject* mainThreadReceiver()
{
    // Never destroyed: another thread may still post to it while the process exits.
    static QObject* const receiver = [] {
        auto* object = new QObject;
        object->moveToThread(QCoreApplication::instance()->thread());
        return object;
    }();
    return receiver;
}

/// Apart from Qt's own pool, on which QImage waits while it converts and scales.
QThreadPool& backgroundPool()
{
    static QThreadPool pool;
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
        QMetaObject::invokeMethod(mainThreadReceiver(), std::move(job), Qt::QueuedConnection);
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
        QCoreApplication::removePostedEvents(mainThreadReceiver());
}

} // namespace zv
