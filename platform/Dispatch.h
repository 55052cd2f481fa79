#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace zv {

using Job = std::function<void()>;

bool isMainThread();

/// Runs the job on the main thread in a later turn of its event loop, in the order posted. Any thread may call this.
void postToMain(Job job);

/// The same, but the job is dropped if its owner, an object of the main thread, has died by then.
void postToMain(const QPointer<QObject>& owner, Job job);

/// Runs the job at once when called on the main thread, else posts it there.
void runOnMain(const QPointer<QObject>& owner, Job job);

/// Runs the job on a pool thread. For short work such as parsing or blurring; quitting waits for it.
void runInBackground(Job job);

/// Runs `work` on a pool thread and hands its result to `done` on the main thread, unless the owner has died.
template <class Work, class Done>
void runInBackground(QObject* owner, Work work, Done done)
{
    runInBackground([owner = QPointer<QObject>(owner), work = std::move(work), done = std::move(done)]() mutable {
        postToMain(owner, [done = std::move(done), result = work()]() mutable { done(std::move(result)); });
    });
}

void waitForBackgroundJobs();

/// Drops the jobs that were posted to the main thread and have not run. Only shutting down needs this.
void discardMainThreadJobs();

} // namespace zv
