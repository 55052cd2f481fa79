/*
 * Draws a line of text into two pixmaps, plain and highlighted, and serves paints and measurements
 * from them. The setters drop the pair when a value really changes, and the next call that needs
 * it builds it again through pictures(). Text width is the advance width without margins, while
 * the pixmaps carry kMargin on every side, and the methods below have to keep the two apart.
 */
#include "app/lyrics/views/ZVSingleLineLyricLayer.h"

#include "app/kit/Theme.h"
#include "app/lyrics/model/LyricFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace {

using zv::theme::withAlpha;

constexpr QColor kPlainFill{242, 242, 242};
constexpr QColor kPlainOutline{0, 0, 0, 102};
constexpr int kOutlineDarkness = 190; ///< Per cent; a paler outline would run dense strokes together.
/// A highlight darker than this is outlined in light, so that its glyphs keep their shape on a dark plate or card.
constexpr qreal kDarkHighlight = 0.45;
constexpr qreal kLightOutlineAlpha = 0.55;
constexpr qreal kShadowAlpha = 0.15;
constexpr QPointF kShadowOffset{0, 1};
// Half of each stroke lies under the glyph.
constexpr qreal kShadowStroke = 3;
constexpr qreal kOutlineStroke = 2;
// The shadow reaches furthest, half its stroke plus its offset: 1.5 + 1 = 2.5 below the glyph.
constexpr int kMargin = 4; ///< Room for outline and shadow.

struct Ink {
    QColor fill;
    QColor outline;
    QColor shadow;
};

// `size` is in logical units: 100.5 wide at scale 1.5 gives ceil(150.75) = 151 pixels.
QPixmap render(const QPainterPath& glyphs, QSizeF size, qreal scale, const Ink& ink)
{
    QPixmap picture(qCeil(size.width() * scale), qCeil(size.height() * scale));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto pen = [](const QColor& colour, qreal width) {
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // The order matters: the fill goes last and hides the inner half of the outline's stroke.
    painter.strokePath(glyphs.translated(kShadowOffset), pen(withAlpha(ink.shadow, kShadowAlpha), kShadowStroke));
    painter.strokePath(glyphs, pen(ink.outline, kOutlineStroke));
    painter.fillPath(glyphs, ink.fill);
    return picture;
}

} // namespace

void ZVSingleLineLyricLayer::setTextString(const QString& text)
{
    if (std::exchange(text_, text) != text)
        pictures_.reset();
}

void ZVSingleLineLyricLayer::setStyle(const Style& style)
{
    // The view sets the style before every paint, so without the comparison each frame would
    // render both pictures anew.
    if (std::exchange(style_, style) != style)
        pictures_.reset();
}

QRectF ZVSingleLineLyricLayer::textRect(const QRectF& frame)
{
    const QSizeF size(pictures().textWidth, pictures().plain.deviceIndependentSize().height());
    // The corner is rounded to whole units: a text 101 wide in a frame 400 wide starts at 149.5,
    // which becomes 150.
    const QPointF corner = frame.center() - QPointF(size.width(), size.height()) / 2;
    return {corner.toPoint(), size};
}

void ZVSingleLineLyricLayer::paint(QPainter& painter, const QRectF& frame, bool highlighted)
{
    // Only the x moves, since textRect leaves the side margins out of its width but counts those
    // above and below.
    painter.drawPixmap(textRect(frame).topLeft() - QPointF(kMargin, 0),
                       highlighted ? pictures().highlighted : pictures().plain);
}

// With three characters of width 10, a share of 0.38 wants 11.4; the nearest edge is 10, so the
// result is 0.333. The left end, 0, counts as an edge too.
qreal ZVSingleLineLyricLayer::glyphEdgeNear(qreal share)
{
    const Pictures& drawn = pictures();
    if (drawn.textWidth <= 0)
        return share;
    const QFontMetricsF metrics(zv::lyricFont(lyricFontName(), style_.textFontSize));
    const qreal wanted = share * drawn.textWidth;
    qreal nearest = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, drawn.shown);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        // Measuring the whole prefix takes in kerning and shaping, which a sum of single
        // characters would miss.
        const qreal edge = metrics.horizontalAdvance(drawn.shown.left(end));
        if (std::abs(edge - wanted) < std::abs(nearest - wanted))
            nearest = edge;
    }
    return nearest / drawn.textWidth;
}

const ZVSingleLineLyricLayer::Pictures& ZVSingleLineLyricLayer::pictures()
{
    if (pictures_)
        return *pictures_;
    const QFont font = zv::lyricFont(lyricFontName(), style_.textFontSize);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(zv::shownLyricText(text_), Qt::ElideRight, style_.maxWidth - 2 * kMargin);
    QPainterPath glyphs;
    // With the default odd-even rule, overlapping strokes of a glyph would leave holes.
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(kMargin, kMargin + metrics.ascent(), font, shown);

    const qreal width = metrics.horizontalAdvance(shown);
    const QSizeF size(width + 2 * kMargin, metrics.height() + 2 * kMargin);
    const QColor& highlight = style_.shapeStrokeColor;
    const QColor highlightOutline = highlight.lightnessF() < kDarkHighlight ? withAlpha(kPlainFill, kLightOutlineAlpha)
                                                                            : highlight.darker(kOutlineDarkness);
    // Both copies share one path and size, so they coincide when drawn at the same place.
    return pictures_.emplace(
        Pictures{render(glyphs, size, style_.scaleFactor, {kPlainFill, kPlainOutline, Qt::black}),
                 render(glyphs, size, style_.scaleFactor, {highlight, highlightOutline, highlight}), width, shown});
}
