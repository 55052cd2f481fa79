#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace zv {

using Job = std::function<void()>;

bool isMainThread();

/// Runs the job on the main thread in a later turn of its event loop, in the order posted. Any thread may call this.
void postToMain(Job job);

/// The same, but the job is dropped if its owner, an object of the main thread, has died by then.
void postToMain(const QPointer<QObject>& owner, Job job);

/// Runs the job at once when called on the main thread, else posts it there.
void runOnMain(const QPointer<QObject>& owner, Job job);

namespace detail {
template <class Work, class Done>
Job handingOver(QObject* owner, Work work, Done done)
{
    return [owner = QPointer<QObject>(owner), work = std::move(work), done = std::move(done)]() mutable {
        postToMain(owner, [done = std::move(done), result = work()]() mutable { done(std::move(result)); });
    };
}
} // namespace detail

/// Runs the job on a pool thread. For short work such as parsing or blurring; quitting waits for it.
void runInBackground(Job job);

/// Runs `work` on a pool thread and hands its result to `done` on the main thread, unless the owner has died.
template <class Work, class Done>
void runInBackground(QObject* owner, Work work, Done done)
{
    runInBackground(detail::handingOver(owner, std::move(work), std::move(done)));
}

/// Runs the job on a pool of its own for decoding pictures. A picture from outside may take long to decode, and pages,
/// caches and sync must not wait behind it. Quitting waits for it as well, once the decoders have been told to give up.
void decodeInBackground(Job job);

/// The same with a result for the main thread, as `runInBackground` gives it.
template <class Work, class Done>
void decodeInBackground(QObject* owner, Work work, Done done)
{
    decodeInBackground(detail::handingOver(owner, std::move(work), std::move(done)));
}

/// Counts as a background job that has not finished while any copy of it lives: for work that waits elsewhere, without
/// a thread, until it is given to a pool.
using UnfinishedJob = std::shared_ptr<const void>;
[[nodiscard]] UnfinishedJob unfinishedJob();

/// Waits until no job of either pool is left, nor any unfinished job, counting those that they start in each other.
void waitForBackgroundJobs();

/// Drops the jobs that were posted to the main thread and have not run. Only shutting down needs this.
void discardMainThreadJobs();

} // namespace zv
