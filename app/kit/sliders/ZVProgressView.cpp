/*
 * Draws a bar as two pills, the fill over the track; paintEvent passes the stored value and
 * colours to the static paint, which uses no widget state.
 */
#include "app/kit/sliders/ZVProgressView.h"

#include "app/kit/theme/Painting.h"

#include <QPainter>

ZVProgressView::ZVProgressView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ZVProgressView::setProgressValue(double value)
{
    progressValue_ = value;
    update();
}

void ZVProgressView::setBorderColor(const QColor& colour)
{
    if (colour.isValid())
        borderColor_ = colour;
    update();
}

void ZVProgressView::setProgressColor(const QColor& colour)
{
    if (colour.isValid())
        progressColor_ = colour;
    update();
}

void ZVProgressView::paint(QPainter& painter, const QRectF& rect, double value, const QColor& track, const QColor& fill)
{
    zv::paintPill(painter, rect, track);
    // Zero, negative and NaN values leave the bare track, and 1.5 fills a 120 wide bar to 120,
    // since the stored value is not limited.
    if (value > 0)
        zv::paintPill(painter, {rect.topLeft(), QSizeF(rect.width() * std::min(value, 1.0), rect.height())}, fill);
}

QSize ZVProgressView::sizeHint() const
{
    constexpr QSize kSize{120, 6};
    return kSize;
}

void ZVProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), progressValue_, borderColor_, progressColor_);
}
