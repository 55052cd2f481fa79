#include "app/kit/sliders/ZVSlider.h"

#include "app/kit/theme/Painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace zv;

namespace {

constexpr int kTrackThickness = 4;
constexpr int kLength = 120;
constexpr QColor kKnobShadow{0, 0, 0, 60};

} // namespace

ZVSlider::ZVSlider(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ZVSlider::updatFloatValue(float value)
{
    if (canUpdate())
        moveKnob(value);
}

void ZVSlider::updateLocation(int position)
{
    // The knob's centre goes under the pointer: its centre runs from one radius into the slider to one radius before
    // its end.
    if (enable_ && trackLength() > 0)
        moveKnob(static_cast<float>(position - sliderRadius_) / static_cast<float>(trackLength()));
}

void ZVSlider::moveKnob(float value)
{
    const QPointF before = knobCentre();
    currentValue_ = std::isnan(value) ? 0 : std::clamp(value, 0.0F, 1.0F);
    const QPointF after = knobCentre();
    // The play position arrives ten times a second, and mostly moves the knob by less than a pixel; when it does
    // move, only the stretch that it swept is repainted: the end of the filled part and the knob with its shadow.
    if ((before * devicePixelRatio()).toPoint() == (after * devicePixelRatio()).toPoint())
        return;
    const qreal reach = sliderRadius_ + 2;
    update(QRectF(before, after).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect() & rect());
}

void ZVSlider::setAutoHidden(bool autoHidden)
{
    autoHidden_ = autoHidden;
    update();
}

void ZVSlider::setEnable(bool enable)
{
    // The play bar says so with every position.
    if (enable == enable_)
        return;
    enable_ = enable;
    setCursor(enable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ZVSlider::setSliderRadius(int radius)
{
    sliderRadius_ = radius;
    updateGeometry();
    update();
}

void ZVSlider::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    update();
}

void ZVSlider::setCoverColor(const QColor& colour)
{
    coverColor_ = colour;
    update();
}

void ZVSlider::setBtnColor(const QColor& colour)
{
    btnColor_ = colour;
    update();
}

int ZVSlider::trackLength() const
{
    return (rotate() ? height() : width()) - 2 * sliderRadius_;
}

QPointF ZVSlider::knobCentre() const
{
    const qreal along = sliderRadius_ + static_cast<qreal>(currentValue_) * trackLength();
    return rotate() ? QPointF(width() / 2.0, height() - along) : QPointF(along, height() / 2.0);
}

QRectF ZVSlider::trackRect() const
{
    const int across = rotate() ? width() : height();
    const int thickness = std::max(2, across - 2 * sliderRadius_) + (autoHidden_ && isKnobShown() ? 2 : 0);
    QRectF track({}, rotate() ? QSizeF(thickness, trackLength()) : QSizeF(trackLength(), thickness));
    track.moveCenter(QRectF(rect()).center());
    return track;
}

QSize ZVSlider::sizeHint() const
{
    return {kLength, 2 * sliderRadius_ + kTrackThickness};
}

void ZVSlider::paintEvent(QPaintEvent*)
{
    const QPointF centre = knobCentre();
    QRectF filled = trackRect();
    if (rotate())
        filled.setTop(centre.y());
    else
        filled.setRight(centre.x());

    QPainter painter(this);
    paintPill(painter, trackRect(), backgroundColor_);
    paintPill(painter, filled, coverColor_);
    if (!isKnobShown())
        return;
    const QRectF knob(centre - QPointF(sliderRadius_, sliderRadius_), QSizeF(sliderRadius_, sliderRadius_) * 2);
    paintPill(painter, knob.translated(0, 0.5), kKnobShadow);
    paintPill(painter, knob.adjusted(0.5, 0.5, -0.5, -0.5), btnColor_, theme::mix(btnColor_, Qt::black, 0.12));
}

void ZVSlider::enterEvent(QEnterEvent*)
{
    bMouseEnter_ = true;
    update();
}

void ZVSlider::leaveEvent(QEvent*)
{
    bMouseEnter_ = false;
    update();
}

void ZVSlider::hideEvent(QHideEvent*)
{
    // No release will come. A knob left held would refuse every value, and whoever follows the drag would wait for
    // ever.
    if (bMouseDown_)
        Q_EMIT valueChosen(currentValue_);
    bMouseDown_ = bMouseEnter_ = false;
}

void ZVSlider::follow(const QMouseEvent& event)
{
    const QPointF point = event.position();
    updateLocation(static_cast<int>(rotate() ? height() - point.y() : point.x()));
}

void ZVSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    bMouseDown_ = true;
    follow(*event);
    update();
}

void ZVSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!bMouseDown_)
        return;
    follow(*event);
    if (continus_)
        Q_EMIT valueChosen(currentValue_);
    Q_EMIT sliderValueChange();
}

void ZVSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !bMouseDown_)
        return;
    Q_EMIT valueChosen(currentValue_);
    bMouseDown_ = false;
    update();
}
