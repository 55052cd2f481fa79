#pragma once

#include "app/kit/theme/Glide.h"

#include <QRect>

class QPainter;
class QWidget;

namespace zv {

/// The edge between the sung and the unsung part of a line. It glides from one report of the play position to the
/// next, and repaints only the strip that it crosses.
class Sweep {
public:
    /// `textRect` tells where in `view` the line's text is.
    Sweep(QWidget& view, std::function<QRectF()> textRect);

    /// The share of the text's width that lies behind the edge.
    [[nodiscard]] qreal share() const { return share_.value(); }
    /// `share` is brought within 0 to 1.
    void moveTo(qreal share, bool animated);

    /// Calls `paint` twice, clipped to the sung part of the line and to the rest.
    void paint(QPainter& painter, const std::function<void(bool sung)>& paint) const;

private:
    [[nodiscard]] qreal edgeAt(qreal share) const;
    void repaintCrossed();

    QWidget& view_;
    std::function<QRectF()> textRect_;
    qreal painted_ = 0;
    qreal next_ = 0; ///< where the last report puts the edge at the next one
    Glide share_;
};

} // namespace zv
