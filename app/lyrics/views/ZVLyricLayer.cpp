/*
 * Shapes a line of text once, when constructed, shortening it with an ellipsis if it is too wide,
 * and then draws the stored glyphs centred in any frame.
 */
#include "app/lyrics/views/ZVLyricLayer.h"

#include "app/lyrics/model/LyricFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

ZVLyricLayer::ZVLyricLayer(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(zv::shownLyricText(text), Qt::ElideRight, width);
    width_ = metrics.horizontalAdvance(shown);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    glyphs_ = layout.glyphRuns();
    // The baseline where the font's own measures put it, whichever fonts the line falls back on.
    topBelowMiddle_ = metrics.ascent() - metrics.height() / 2 - (line.isValid() ? line.ascent() : 0);
}

QRectF ZVLyricLayer::textRect(const QRectF& frame) const
{
    // Rounded to a whole coordinate: a text 101 wide in a frame from 0 to 300 starts at 100, not
    // 99.5.
    return {std::round(frame.center().x() - width_ / 2), frame.top(), width_, frame.height()};
}

void ZVLyricLayer::paint(QPainter& painter, const QRectF& frame) const
{
    // The glyphs are placed from the line's top. With a font ascent of 15 and height of 20, the
    // baseline lies 5 below the middle.
    const QPointF origin(textRect(frame).left(), frame.center().y() + topBelowMiddle_);
    for (const QGlyphRun& run : glyphs_)
        painter.drawGlyphRun(origin, run);
}
