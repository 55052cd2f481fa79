/*
 * Turns a design's texts into outlines, scales them to the canvas and fills them in the
 * arrangement that the layout asks for. Every layout goes through outline, which sizes a text by
 * its ink, and write, which places it and returns the space taken, so that the next line can
 * follow. A scene must be complete before its lettering, because some layouts choose their ink
 * from the pixels already there.
 */
#include "devservice/art/Lettering.h"

namespace devservice {
namespace {

struct Type {
    const char* family;
    QFont::Weight weight;
    double tracking; ///< Between Chinese characters, as a share of the size.
};

constexpr Type kSerif{"Noto Serif CJK SC", QFont::Bold, 0.14};
constexpr Type kAirySerif{"Noto Serif CJK SC", QFont::Normal, 0.34};
constexpr Type kBold{"Noto Sans CJK SC", QFont::Bold, 0.04};
constexpr Type kSmall{"Noto Sans CJK SC", QFont::Normal, 0.3};

bool isChinese(const QString& text)
{
    // Empty text passes. Digits, spaces and punctuation fail, and so do rare characters stored as
    // surrogate pairs, so text that passes can be split into single units.
    return std::ranges::all_of(text, [](QChar each) { return each.script() == QChar::Script_Han; });
}

/// The outline of a line of text, no wider than `room`, with the top left of its ink at the origin.
QPainterPath outline(const QString& text, const Type& type, double size, double room)
{
    constexpr int kDesignPixels = 96; // Large enough for hinting not to show.
    // The last character decides for the whole line: Latin text gets a quarter of the tracking.
    const bool isLatin = !text.isEmpty() && text.back().script() == QChar::Script_Latin;
    QFont font(type.family);
    font.setWeight(type.weight);
    font.setPixelSize(kDesignPixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, type.tracking * kDesignPixels * (isLatin ? 0.25 : 1));
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // The smaller scale wins: for size 15 it is 15 / 96 = 0.156, but ink 400 wide in a room of 47
    // brings it down to 0.1175. The lower bound of 1 avoids dividing by zero when there is no ink.
    const double scale = std::min(size / kDesignPixels, room / std::max(1.0, ink.width()));
    return QTransform::fromScale(scale, scale).map(path.translated(-ink.topLeft()));
}

/// Writes a line of which the share `anchor` lies left of `place`, and answers the space that it took.
QRectF write(Canvas& c, const QPainterPath& line, QPointF place, double anchor, const QColor& colour)
{
    const QPainterPath placed = line.translated(place.x() - anchor * line.boundingRect().width(), place.y());
    c.fill(placed, colour);
    return placed.boundingRect();
}

QColor inkAt(const Canvas& c, QPointF place)
{
    constexpr int kBright = 168;
    // One pixel speaks for the whole text, so call this before lettering covers it, and with a
    // place inside the picture.
    const QRgb beneath = c.image.pixel((place * c.image.height() / Canvas::kHeight).toPoint());
    return qGray(beneath) > kBright ? c.shadow : QColor(0xfffdf8);
}

void heading(Canvas& c, const Design& design)
{
    const QColor ink = inkAt(c, {50, 18});
    const int style = c.dice.below(3);
    const bool isCentred = style != 0;
    const QPointF start(isCentred ? 50 : 9, isCentred ? 12 : 10);
    const double size = design.title.size() <= 3 ? 17 : 13.5;
    const Type& type = style == 0 ? kBold : style == 1 ? kSerif : kAirySerif;
    const QRectF title = write(c, outline(design.title, type, size, 80), start, isCentred * 0.5, ink);
    write(c, outline(design.caption, kSmall, 4.6, 70), {start.x(), title.bottom() + 4}, isCentred * 0.5,
          faded(ink, 0.85));
}

/// Writes downward, and answers where the column ends.
double column(Canvas& c, const QString& text, const Type& type, double size, QPointF top, const QColor& ink)
{
    for (const QChar character : text) {
        const QPainterPath glyph = outline(character, type, size, size);
        // Each glyph is centred by its own ink, so a flat character such as 一 sits in the middle
        // of its cell and not at the top.
        write(c, glyph, top + QPointF(0, (size - glyph.boundingRect().height()) / 2), 0.5, ink);
        top.ry() += size * 1.12;
    }
    return top.y();
}

void scroll(Canvas& c, const Design& design)
{
    const QColor ink = inkAt(c, {84, 20});
    // Up to three characters keep the full 14; six get 46 / 6 = 7.7, and their column is about 51
    // long.
    const double size = std::min(14.0, 46.0 / double(design.title.size()));
    column(c, design.title, kSerif, size, {85, 7}, ink);
    // A caption that is not all Chinese is left out, as it cannot stand in single characters. The
    // column then ends where it began, at 8, and the seal moves up there.
    const QString caption = isChinese(design.caption) ? design.caption : QString();
    const double x = 80 - size / 2;
    const double end = column(c, caption, kAirySerif, 4.4, {x, 8}, faded(ink, 0.85));
    c.painter.setBrush(QColor(0xc23b2e));
    c.painter.drawRoundedRect(QRectF(x - 2.6, end + 1, 5.2, 5.2), 0.7, 0.7);
    column(c, "乐", kSerif, 3.9, {x, end + 1.65}, QColor(0xfff4e6));
}

void plate(Canvas& c, const Design& design)
{
    c.disc({50, 50}, 31, c.light);
    c.ring({50, 50}, 28.5, faded(c.shadow, 0.5), 0.3);
    const QPainterPath title = outline(design.title, kSerif, 15, 47);
    const QRectF taken = write(c, title, {50, 46.5 - title.boundingRect().height() / 2}, 0.5, c.shadow);
    write(c, outline(design.caption, kSmall, 4.2, 38), {50, taken.bottom() + 4}, 0.5, c.shadow);
}

void poster(Canvas& c, const Design& design)
{
    const QPainterPath title = outline(design.title, kBold, 23, 78);
    // The faint copy, slightly right and down, has to come first to lie under the white title as
    // its shadow.
    write(c, title, {50.4, 35.8}, 0.5, faded(c.shadow, 0.25));
    write(c, title, {50, 35}, 0.5, Qt::white);
    write(c, outline(design.caption, kSmall, 6, 70), {50, 24}, 0.5, faded(Qt::white, 0.9));
}

void banner(Canvas& c, const Design& design)
{
    constexpr double kLeft = 20;
    QLinearGradient veil(0, 0, c.width * 0.68, 0);
    veil.setStops({{0, faded(c.shadow, 0.72)}, {0.5, faded(c.shadow, 0.4)}, {1, faded(c.shadow, 0)}});
    c.fill(veil);

    const QPainterPath tag = outline(design.tag, kBold, 5.2, 50);
    // The tag is measured first, because the pill grows with it: 9 extra units leave 4.5 on either
    // side, and 26.8 is the pill's middle height.
    c.pill({kLeft, 22, tag.boundingRect().width() + 9, 9.6}, QColor(0xffd24a));
    write(c, tag, {kLeft + 4.5, 26.8 - tag.boundingRect().height() / 2}, 0, QColor(0x33270a));
    const QRectF title = write(c, outline(design.title, kSerif, 21, 125), {kLeft, 38}, 0, Qt::white);
    write(c, outline(design.caption, {kSmall.family, kSmall.weight, 0.12}, 6.4, 125), {kLeft, title.bottom() + 7}, 0,
          faded(Qt::white, 0.92));
}

} // namespace

void letter(Canvas& c, const Design& design, Layout layout)
{
    constexpr qsizetype kLongestColumn = 6;
    switch (layout) {
    case Layout::Scroll:
        // A title that is too long or not purely Chinese cannot run down the side, and gets a
        // heading instead.
        if (isChinese(design.title) && design.title.size() <= kLongestColumn)
            return scroll(c, design);
        [[fallthrough]];
    case Layout::Heading:
        return heading(c, design);
    case Layout::Plate:
        return plate(c, design);
    case Layout::Poster:
        return poster(c, design);
    case Layout::Banner:
        return banner(c, design);
    }
}

} // namespace devservice
