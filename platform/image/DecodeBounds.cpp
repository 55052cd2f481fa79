/*
 * Checks a decode against a stop flag and a deadline on its own thread's processor clock, so a
 * deadline means nothing on another thread.
 */
#include "platform/image/DecodeBounds.h"

#include <algorithm>
#include <ctime>

namespace zv {

std::chrono::nanoseconds threadProcessorTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

DecodeBounds DecodeBounds::fromNow(std::chrono::nanoseconds processorTime, const std::atomic_bool* stopped)
{
    return {threadProcessorTime() + processorTime, stopped};
}

DecodeBounds DecodeBounds::narrowed(std::chrono::nanoseconds processorTime) const
{
    // Never later than before: with a deadline at 5 s and 4 s spent, asking for 2 s still gives 5
    // s.
    return {std::min(processorDeadline, threadProcessorTime() + processorTime), stopped};
}

PictureFault DecodeBounds::exceeded() const
{
    if (stopped && stopped->load(std::memory_order_relaxed))
        return PictureFault::Stopped;
    // Without a deadline the clock is not read.
    if (processorDeadline != std::chrono::nanoseconds::max() && threadProcessorTime() > processorDeadline)
        return PictureFault::OutOfTime;
    return PictureFault::None;
}

} // namespace zv
