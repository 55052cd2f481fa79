#pragma once

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QEasingCurve>

#include <chrono>
#include <functional>

namespace zv {

/// A number that moves to a target over time. It follows the injectable clock, and costs nothing at rest.
class Glide {
public:
    /// `changed` runs after every step, the last included; usually it repaints the owner.
    explicit Glide(std::function<void()> changed, qreal value = 0);

    [[nodiscard]] qreal value() const { return value_; }
    [[nodiscard]] qreal target() const { return to_; }
    [[nodiscard]] bool isRunning() const { return frames_.isActive(); }

    /// For a move that is costly to paint; 60 frames a second unless set.
    void setFrameInterval(std::chrono::milliseconds interval) { frameInterval_ = interval; }

    /// Starts from the present value, also in the middle of another move.
    void moveTo(qreal target, std::chrono::milliseconds duration, QEasingCurve::Type easing = QEasingCurve::OutCubic);

    /// Ends any move and takes the value at once, without calling back.
    void jumpTo(qreal value);

private:
    void step();

    std::function<void()> changed_;
    qreal value_;
    qreal from_ = 0;
    qreal to_;
    QEasingCurve easing_;
    std::chrono::milliseconds duration_{};
    std::chrono::milliseconds frameInterval_{16};
    Clock::Duration start_{};
    Timer frames_;
};

} // namespace zv
