#pragma once

#include "platform/Dispatch.h"

#include <QObject>

#include <deque>
#include <mutex>

namespace zv {

/// Runs jobs, in the order posted, in the event loop of a thread. Any thread may post.
///
/// The jobs wait here and not inside Qt's events, whose locks ThreadSanitizer cannot see.
class JobReceiver : public QObject {
public:
    explicit JobReceiver(QThread* thread) { moveToThread(thread); }

    void post(Job job);
    /// Drops the jobs that have not begun.
    void discard();

protected:
    void customEvent(QEvent* event) override;

private:
    std::mutex mutex_;
    std::deque<Job> jobs_;
};

} // namespace zv
