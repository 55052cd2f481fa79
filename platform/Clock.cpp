#include "platform/Clock.h"

#include <atomic>

namespace zv {
namespace {

std::atomic<const Clock::Source*> standIn{nullptr};

} // namespace

qint64 Clock::millisecondsSinceEpoch()
{
    const Source* source = standIn;
    return source ? source->millisecondsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

Clock::Duration Clock::steady()
{
    const Source* source = standIn;
    return source ? source->steady() : std::chrono::steady_clock::now().time_since_epoch();
}

void Clock::setSource(const Source* source)
{
    standIn = source;
}

} // namespace zv
