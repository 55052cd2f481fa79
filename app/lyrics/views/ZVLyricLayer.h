#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>

class QPainter;

/// One line of the scrolling lyric, measured once for all the frames that show it.
class ZVLyricLayer {
public:
    /// A text wider than `width` is ended with "…".
    ZVLyricLayer(const QString& text, const QFont& font, int width);

    /// The part of `frame` that the centred text takes up, at the frame's full height.
    [[nodiscard]] QRectF textRect(const QRectF& frame) const;
    /// Draws with the painter's pen.
    void paint(QPainter& painter, const QRectF& frame) const;

private:
    QList<QGlyphRun> glyphs_; ///< shaped once, since a line is painted in every frame of a scroll or a sweep
    qreal width_ = 0;
    qreal topBelowMiddle_ = 0; ///< of the glyphs' origin
};
