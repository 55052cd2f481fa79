/*
 * Turns touch and mouse input into one drag of a progress knob and paints the result. Input goes
 * through event() to follow(), which starts the drag, moves currentValue_ and, on release, hands
 * over to endTouch(). touch_ holds the drag in progress: while it is set, values from outside are
 * refused and the time is painted. Listeners read the new value from currentValue() when a signal
 * arrives.
 */
#include "app/shell/touchbar/ZVTouchBarCustomView.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>
#include <QTouchEvent>

namespace {

using namespace std::chrono_literals;

constexpr int kMouseIdentity = -1;
constexpr qreal kRestingKnob = 4;
constexpr qreal kHeldKnob = 30;
constexpr qreal kReach = 30;
constexpr qreal kKnobRadius = 2;
constexpr qreal kTrackInset = 4;
constexpr qreal kTimeWidth = 50;
constexpr int kTimeFontSize = 15;
constexpr auto kGrowTime = 150ms;

} // namespace

ZVTouchBarCustomView::ZVTouchBarCustomView(QWidget* parent)
    : QWidget(parent), knobWidth_([this] { update(); }, kRestingKnob)
{
    setObjectName("customView");
    setAccessibleName("播放进度");
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void ZVTouchBarCustomView::updatFloatValue(float value)
{
    if (!canUpdate())
        return;
    currentValue_ = std::min(value, 1.0F);
    update();
}

// The knob's left edge. The travel is the strip less the knob's present width, so at 1 the knob
// ends flush with the strip at each stage of its growth.
qreal ZVTouchBarCustomView::knobX() const
{
    return currentValue_ * (width() - knobWidth_.value());
}

bool ZVTouchBarCustomView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (const auto* touch = static_cast<QTouchEvent*>(event);
            touch->deviceType() == QInputDevice::DeviceType::TouchScreen) {
            for (const QEventPoint& point : touch->points())
                follow(point.id(), point.state(), point.position().x());
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto phase = event->type() == QEvent::MouseMove            ? QEventPoint::Updated
                           : event->type() == QEvent::MouseButtonRelease ? QEventPoint::Released
                                                                         : QEventPoint::Pressed;
        follow(kMouseIdentity, phase, mouse->position().x());
        return true;
    }
    case QEvent::TouchCancel:
    case QEvent::Hide:
        endTouch();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ZVTouchBarCustomView::follow(int identity, QEventPoint::State phase, qreal x)
{
    if (!touch_ && phase == QEventPoint::Pressed && std::abs(x - knobX()) <= kReach) {
        // The drag is measured with the full held width at once, not the width still growing, so
        // the press itself leaves the value as it was. On a strip 630 wide at 0.5, knobX is 300; a
        // finger going from 320 to 380 then gives (300 + 60) / 600 = 0.6.
        touch_ = {identity, currentValue_ * (width() - kHeldKnob), x};
        knobWidth_.moveTo(kHeldKnob, kGrowTime);
    }
    if (!touch_ || touch_->identity != identity || phase == QEventPoint::Stationary)
        return;

    const qreal travel = std::max(width() - kHeldKnob, 1.0);
    currentValue_ = static_cast<float>(std::clamp((touch_->knobX + x - touch_->fingerX) / travel, 0.0, 1.0));
    update();
    // A release emits just the end signal, with the final value already stored.
    if (phase == QEventPoint::Released)
        endTouch();
    else if (phase == QEventPoint::Updated)
        Q_EMIT sliderValueChange();
}

void ZVTouchBarCustomView::endTouch()
{
    // Clearing touch_ first makes a second call, such as a Hide after the release, do nothing, and
    // lets a listener of the end signal set a new value.
    if (!std::exchange(touch_, std::nullopt))
        return;
    knobWidth_.moveTo(kRestingKnob, kGrowTime);
    Q_EMIT sliderValueChangeEnd();
}

void ZVTouchBarCustomView::paintEvent(QPaintEvent*)
{
    using namespace zv;
    QPainter painter(this);
    const QRectF track = QRectF(rect()).adjusted(0, kTrackInset, 0, -kTrackInset);
    const QRectF knob(knobX(), 0, knobWidth_.value(), height());
    paintRoundedBox(painter, track, kKnobRadius, theme::kDarkTrack);
    paintRoundedBox(painter, {track.topLeft(), QSizeF(std::max(knob.center().x(), 0.0), track.height())}, kKnobRadius,
                    theme::kAccent);
    paintRoundedBox(painter, knob, kKnobRadius, theme::kOnDark);
    if (!touch_)
        return;

    // Near the end the time moves to the knob's left, onto the elapsed part.
    const bool fitsAfter = knob.right() + 1 + kTimeWidth <= width();
    // On a strip 630 wide, a held knob at 0.9 ends at 570 and the time fits, as 621 <= 630. At
    // 0.95 it ends at 600, so the time starts at 570 - 51 = 519.
    const qreal x = fitsAfter ? knob.right() + 1 : knob.left() - 1 - kTimeWidth;
    paintText(painter, {x, track.y(), kTimeWidth, track.height()}, timeText_, theme::font(kTimeFontSize),
              fitsAfter ? theme::kOnDark : theme::kOnAccent, Qt::AlignCenter);
}
