/*
 * Computes positions and sizes on Qt's value types; no function keeps state or changes its
 * arguments. The placing functions take the size first, then the gap if there is one, and the
 * outer rectangle last. They build on one another: a strip is cut along an edge, and
 * RectCenterSize() then centres the item in it. Nothing is clipped, so an item larger than its
 * outer rectangle sticks out.
 */
#pragma once

// Placing one rectangle in another. y grows downward, so "MinY" is the top edge and "MaxY" the bottom one.

#include <QMarginsF>
#include <QRectF>

constexpr QPointF PointOffset(QPointF point, qreal dx, qreal dy)
{
    return point + QPointF(dx, dy);
}
constexpr QPointF PointOffsetX(QPointF point, qreal dx)
{
    return PointOffset(point, dx, 0);
}
constexpr QPointF PointOffsetY(QPointF point, qreal dy)
{
    return PointOffset(point, 0, dy);
}

constexpr QRectF RectInsetByEdgeInsets(const QRectF& r, const QMarginsF& insets)
{
    return r - insets;
}
// Nothing is clamped: taking 6 from both sides of a width of 10 leaves a width of -2.
constexpr QRectF RectInset4(const QRectF& r, qreal left, qreal top, qreal right, qreal bottom)
{
    return r - QMarginsF(left, top, right, bottom);
}
constexpr QRectF RectOutset4(const QRectF& r, qreal left, qreal top, qreal right, qreal bottom)
{
    return r + QMarginsF(left, top, right, bottom);
}
// Each amount comes off both sides, so a width of 100 with dx 10 becomes 80.
constexpr QRectF RectInset(const QRectF& r, qreal dx, qreal dy)
{
    return RectInset4(r, dx, dy, dx, dy);
}
constexpr QRectF RectOutset(const QRectF& r, qreal dx, qreal dy)
{
    return RectOutset4(r, dx, dy, dx, dy);
}

constexpr QPointF RectGetCenter(const QRectF& r)
{
    return r.center();
}
constexpr QPointF RectGetOrigin(const QRectF& r)
{
    return r.topLeft();
}
constexpr QPointF RectGetMinXMaxY(const QRectF& r)
{
    return r.bottomLeft();
}
constexpr QPointF RectGetMaxXMinY(const QRectF& r)
{
    return r.topRight();
}
// In QRectF the right edge is exactly x + width, without the difference of one that the integer
// QRect has.
constexpr QPointF RectGetMaxXMaxY(const QRectF& r)
{
    return r.bottomRight();
}

constexpr QRectF RectFromOriginSize(qreal w, qreal h, QPointF origin)
{
    return {origin, QSizeF(w, h)};
}
constexpr QRectF RectCenterSize(qreal w, qreal h, const QRectF& r)
{
    // For 20 x 10 in a 100 x 50 rectangle at the origin, the centre (50, 25) less (10, 5) gives
    // the corner (40, 20).
    return RectFromOriginSize(w, h, r.center() - QPointF(w, h) / 2);
}
// Only the size of `inner` counts; its position is ignored.
constexpr QRectF RectCenterRectSize(const QRectF& inner, const QRectF& r)
{
    return RectCenterSize(inner.width(), inner.height(), r);
}

// A column or a row of `r`, `gap` away from one edge.
constexpr QRectF RectWithOffsetXWidth(qreal w, qreal gap, const QRectF& r)
{
    return {r.x() + gap, r.y(), w, r.height()};
}
constexpr QRectF RectAtMaxXWidth(qreal w, qreal gap, const QRectF& r)
{
    // The gap lies between the strip and the right edge: with a right edge at 100, width 20 and
    // gap 5, x is 75.
    return {r.right() - w - gap, r.y(), w, r.height()};
}
constexpr QRectF RectWithOffsetYHeight(qreal h, qreal gap, const QRectF& r)
{
    return {r.x(), r.y() + gap, r.width(), h};
}
constexpr QRectF RectAtMaxYHeight(qreal h, qreal gap, const QRectF& r)
{
    return {r.x(), r.bottom() - h - gap, r.width(), h};
}

constexpr QRectF RectAtMinXMaxYCorner(qreal w, qreal h, const QRectF& r)
{
    return {r.x(), r.bottom() - h, w, h};
}
constexpr QRectF RectAtMaxXMinYCorner(qreal w, qreal h, const QRectF& r)
{
    return {r.right() - w, r.y(), w, h};
}
constexpr QRectF RectAtMaxXMaxYCorner(qreal w, qreal h, const QRectF& r)
{
    return {r.right() - w, r.bottom() - h, w, h};
}

// Centred along one edge, `gap` away from it.
constexpr QRectF RectCenterYAtMinX(qreal w, qreal h, qreal gap, const QRectF& r)
{
    return RectCenterSize(w, h, RectWithOffsetXWidth(w, gap, r));
}
constexpr QRectF RectCenterYAtMaxX(qreal w, qreal h, qreal gap, const QRectF& r)
{
    // The strip is already `w` wide, so centring in it leaves x alone and only sets y.
    return RectCenterSize(w, h, RectAtMaxXWidth(w, gap, r));
}
constexpr QRectF RectCenterXAtMinY(qreal w, qreal h, qreal gap, const QRectF& r)
{
    return RectCenterSize(w, h, RectWithOffsetYHeight(h, gap, r));
}
// Gives the same result as RectCenterXAtMinY() under a second name.
constexpr QRectF RectTopCenterSize(qreal w, qreal h, qreal gap, const QRectF& r)
{
    return RectCenterXAtMinY(w, h, gap, r);
}

// Scales about the coordinate origin, so the position moves too: (10, 20) with size 30 x 40 and
// factor 2 becomes (20, 40) with 60 x 80. Normalizing first turns negative sizes into positive
// ones.
inline QRectF RectScale(const QRectF& r, qreal factor)
{
    const QRectF standard = r.normalized();
    return {standard.topLeft() * factor, standard.size() * factor};
}
// The factor must not be zero, since its reciprocal is used.
inline QRectF RectUnscale(const QRectF& r, qreal factor)
{
    return RectScale(r, 1 / factor);
}
