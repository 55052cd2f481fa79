#include "app/kit/scrolling/WMXScroller.h"

#include <QWheelEvent>

namespace {

constexpr qreal kPixelsPerNotch = 120;
constexpr std::chrono::milliseconds kGlideTime{200};

} // namespace

WMXScroller::WMXScroller(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), glide_([this] { setSliderPosition(qRound(glide_.value())); })
{}

void WMXScroller::wheelEvent(QWheelEvent* event)
{
    const qreal notches = event->angleDelta().y() / qreal{QWheelEvent::DefaultDeltasPerStep};
    // A touchpad that reports pixels is smooth already.
    const bool inPixels = !event->pixelDelta().isNull() && event->phase() != Qt::NoScrollPhase;
    const qreal distance = inPixels ? event->pixelDelta().y() : notches * kPixelsPerNotch;
    const qreal target = std::clamp<qreal>(glide_.target() - distance, minimum(), maximum());
    // At the end of its range the wheel is left to an outer view.
    event->setAccepted(target != glide_.value());
    if (inPixels)
        setSliderPosition(qRound(target));
    else if (target != glide_.target())
        glide_.moveTo(target, kGlideTime);
}

void WMXScroller::sliderChange(SliderChange change)
{
    // Any other move, such as a drag or a jump to the top, ends the glide.
    if (change == SliderValueChange && value() != qRound(glide_.value()))
        glide_.jumpTo(value());
    QScrollBar::sliderChange(change);
}
