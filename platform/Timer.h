#pragma once

#include "platform/Clock.h"
#include "platform/Dispatch.h"

#include <optional>

namespace zv {

/// A timer on `Clock`'s time. Any thread may start and stop it; its job runs on the main thread.
/// Starting again replaces what was pending, and destroying it stops it, so the job may capture its owner.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void startOnce(Clock::Duration delay, Job job);
    void startRepeating(Clock::Duration interval, Job job);
    void stop();
    bool isActive() const;

    /// Runs the job once after the delay, unless its owner has died.
    static void after(Clock::Duration delay, QObject* owner, Job job);

    /// For a stand-in clock, which has to step through the deadlines that it passes.
    static std::optional<Clock::Duration> nextDeadline();
    static void fireDue();
};

} // namespace zv
