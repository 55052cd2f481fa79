#include "tests/support/ManualClock.h"

#include "platform/Timer.h"

#include <QCoreApplication>

namespace test {

ManualClock::ManualClock() : steady_(zv::Clock::steady())
{
    setNow(zv::Clock::now());
    zv::Clock::setSource(this);
}

ManualClock::~ManualClock()
{
    zv::Clock::setSource(nullptr);
}

void ManualClock::advance(zv::Clock::Duration duration)
{
    const zv::Clock::Duration end = steady() + duration;
    for (auto next = zv::Timer::nextDeadline(); next && *next <= end; next = zv::Timer::nextDeadline()) {
        steady_ = std::max(steady(), *next);
        zv::Timer::fireDue();
        QCoreApplication::processEvents();
    }
    steady_ = end;
}

void ManualClock::setNow(const QDateTime& now)
{
    wallOffset_ += now.toMSecsSinceEpoch() - millisecondsSinceEpoch();
}

qint64 ManualClock::millisecondsSinceEpoch() const
{
    return wallOffset_ + std::chrono::duration_cast<std::chrono::milliseconds>(steady()).count();
}

} // namespace test
