#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>

#include <functional>

class QPainter;

/// Strokes that many controls share. Each leaves the painter as it found it.
namespace zv {

/// A smooth rounded box, with a 1 px border inside the rectangle when a border colour is given.
void paintRoundedBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                     const QColor& border = {});

/// A box whose short sides are half circles; a circle when the rectangle is square.
void paintPill(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border = {});

/// A picture scaled to cover the rectangle, its overhang cut off, with smooth rounded corners.
void paintCover(QPainter& painter, const QRectF& rect, const QPixmap& picture, qreal radius);

/// A soft shadow that reaches `spread` pixels beyond a rounded box.
void paintShadow(QPainter& painter, const QRectF& box, qreal radius, int spread);

/// The busy ring at a phase of its turn, from 0 to 1.
void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& colour, qreal phase);

/// Calls `paint` once for each band of a few dozen pixel rows of the area, clipped to that band. Qt shares a taller
/// fill out among threads, and waking them costs several times as much as the fill itself: a frame that repaints a
/// picture of some hundred rows, many times a second, is cheaper in bands.
void paintInBands(QPainter& painter, const QRect& area, const std::function<void()>& paint);

/// Paints `to` at the opacity `amount` over `from`, both opaque and of the target's size in device pixels, as Qt
/// would paint the two one after the other, but in one pass that reads each picture once and writes each pixel of the
/// device once. Returns false, having painted nothing, where the device is not an image or the painter is set to
/// anything but a plain copy to whole pixels: the caller then paints the two itself.
bool paintMix(QPainter& painter, const QRect& target, const QImage& from, const QImage& to, qreal amount);

/// One line of plain text, ended with "…" when it does not fit.
void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace zv
