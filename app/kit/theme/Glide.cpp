/*
 * Works out the value from the time elapsed, not from a count of frames, so late frames do not
 * lengthen a move.
 */
#include "app/kit/theme/Glide.h"

#include <cmath>

namespace zv {

Glide::Glide(std::function<void()> changed, qreal value) : changed_(std::move(changed)), value_(value), to_(value) {}

void Glide::moveTo(qreal target, std::chrono::milliseconds duration, QEasingCurve::Type easing)
{
    from_ = value_;
    to_ = target;
    duration_ = duration;
    easing_.setType(easing);
    start_ = Clock::steady();
    // A move under way keeps its timer and only changes course.
    if (!isRunning())
        frames_.startRepeating(frameInterval_, [this] { step(); });
}

void Glide::jumpTo(qreal value)
{
    frames_.stop();
    value_ = to_ = value;
}

void Glide::step()
{
    const std::chrono::duration<qreal> elapsed = Clock::steady() - start_;
    // Stops the timer before the callback, which can thus tell the last step by isRunning().
    if (elapsed >= duration_)
        jumpTo(to_);
    else
        value_ = std::lerp(from_, to_, easing_.valueForProgress(elapsed / duration_));
    changed_();
}

} // namespace zv
