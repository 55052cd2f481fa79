#include "platform/JobReceiver.h"

#include <QCoreApplication>

namespace zv {

void JobReceiver::post(Job job)
{
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void JobReceiver::discard()
{
    std::deque<Job> dropped; // destroyed outside the lock, since what a job holds may post as it dies
    const std::scoped_lock lock(mutex_);
    dropped.swap(jobs_);
    QCoreApplication::removePostedEvents(this, QEvent::User);
}

void JobReceiver::customEvent(QEvent*)
{
    std::unique_lock lock(mutex_);
    if (jobs_.empty())
        return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
}

} // namespace zv
