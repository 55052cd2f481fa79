#pragma once

#include "platform/Clock.h"

#include <atomic>

namespace test {

/// Stops `zv::Clock` at the present moment while it lives; time then passes only through `advance`.
class ManualClock : private zv::Clock::Source {
public:
    ManualClock();
    ~ManualClock() override;

    /// Moves time on, firing each `zv::Timer` on the way at its own deadline.
    void advance(zv::Clock::Duration duration);

    /// Moves the wall clock alone, as when the listener sets the date.
    void setNow(const QDateTime& now);

private:
    qint64 millisecondsSinceEpoch() const override;
    zv::Clock::Duration steady() const override { return steady_; }

    std::atomic<zv::Clock::Duration> steady_;
    std::atomic<qint64> wallOffset_{0};
};

} // namespace test
