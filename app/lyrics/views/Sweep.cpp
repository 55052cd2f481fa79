#include "app/lyrics/views/Sweep.h"

#include <QPainter>
#include <QWidget>

namespace zv {
namespace {

/// As long as the player takes between two reports, so that the edge never rests.
constexpr std::chrono::milliseconds kStep(100);

} // namespace

Sweep::Sweep(QWidget& view, std::function<QRectF()> textRect)
    : view_(view), textRect_(std::move(textRect)), share_([this] { repaintCrossed(); })
{
    // Two frames from one report to the next, the second with the report itself, so that the edge moves twenty times
    // a second, a few pixels at a time, and wakes the window no more often than that; each frame repaints what lies
    // beneath the edge too, a picture in full screen.
    constexpr std::chrono::milliseconds kFrameInterval = kStep / 2;
    share_.setFrameInterval(kFrameInterval);
}

void Sweep::moveTo(qreal share, bool animated)
{
    share = std::clamp(share, 0.0, 1.0);
    // Out of sight the edge has nothing to paint, and its frames would wake the process for nothing.
    if (animated && view_.isVisible()) {
        // The edge takes the place that the last report gave it now, in the frame that this report paints anyway,
        // and the frames of the next glide keep in step with the reports.
        share_.jumpTo(std::exchange(next_, share));
        repaintCrossed();
        // An edge that is to cross less than two pixels by the next report moves one pixel at most on the way, and
        // moves it then instead, less than half a step late: the frame between would wake the process for nothing
        // or for a pixel.
        const qreal pixels = std::abs(edgeAt(share) - edgeAt(share_.value())) * view_.devicePixelRatioF();
        if (pixels >= 2)
            share_.moveTo(share, kStep, QEasingCurve::Linear);
        return;
    }
    share_.jumpTo(share);
    next_ = share;
    repaintCrossed();
}

void Sweep::paint(QPainter& painter, const std::function<void(bool sung)>& paint) const
{
    const qreal edge = edgeAt(share());
    const qreal height = view_.height();
    for (const bool sung : {true, false}) {
        painter.save();
        painter.setClipRect(sung ? QRectF(0, 0, edge, height) : QRectF(edge, 0, view_.width() - edge, height));
        paint(sung);
        painter.restore();
    }
}

/// At either end the edge lies at the side of the view, since outlines and shadows reach beyond the text's width.
qreal Sweep::edgeAt(qreal share) const
{
    if (share <= 0 || share >= 1)
        return share * view_.width();
    const QRectF text = textRect_();
    const qreal scale = view_.devicePixelRatioF();
    return std::round((text.left() + share * text.width()) * scale) / scale;
}

void Sweep::repaintCrossed()
{
    const qreal before = std::exchange(painted_, share());
    if (!view_.isVisible())
        return;
    const qreal from = edgeAt(before);
    const qreal to = edgeAt(painted_);
    const QRectF text = textRect_();
    if (from != to)
        view_.update(QRectF(std::min(from, to), text.top(), std::abs(to - from), text.height()).toAlignedRect());
}

} // namespace zv
