/*
 * Hands out faults to requests and lets the delayed ones wait on a condition variable until
 * clear() starts a new era.
 */
#include "devservice/frame/Faults.h"

#include <chrono>

namespace devservice {

void Faults::add(const Fault& fault)
{
    const std::scoped_lock lock(mutex_);
    faults_.push_back(fault);
}

void Faults::clear()
{
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    ++era_;
    cleared_.notify_all();
}

std::optional<Faults::Hit> Faults::take(const QString& summary)
{
    const std::scoped_lock lock(mutex_);
    const auto fault = std::ranges::find_if(faults_, [&](const Fault& each) { return summary.contains(each.match); });
    if (fault == faults_.end())
        return std::nullopt;

    // Copied before the count changes, as erasing would invalidate `fault`.
    Hit hit{*fault, era_};
    if (fault->times > 0) {
        --fault->times;
        // Has to go at 0, which would otherwise mean "no limit".
        if (fault->times == 0)
            faults_.erase(fault);
    }
    return hit;
}

void Faults::hold(const Hit& hit)
{
    std::unique_lock lock(mutex_);
    // Compares eras, so a clear() between take() and this call isn't missed.
    cleared_.wait(lock, [&] { return era_ != hit.era; });
}

void Faults::delay(const Hit& hit)
{
    std::unique_lock lock(mutex_);
    cleared_.wait_for(lock, std::chrono::milliseconds(hit.fault.delayMs), [&] { return era_ != hit.era; });
}

} // namespace devservice
