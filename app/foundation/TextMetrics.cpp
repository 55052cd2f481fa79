/*
 * Measures plain text by laying it out line by line, and draws it with the same wrapping rules.
 * The measuring functions all end in usedSize and differ only in the bounds, the break mode and
 * the line spacing they pass. Drawing takes its own path: it shortens the text first if the mode
 * asks for that, then lets the painter wrap it.
 */
#include "app/foundation/TextMetrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr qreal kUnbounded = 1e6;
// Added to the measured width by widthConstrainToSingleLineWithFont only; the other functions
// return the width without it.
constexpr qreal kSingleLineSlack = 5;

QTextOption::WrapMode wrapMode(LineBreakMode mode)
{
    if (mode == LineBreakMode::WordWrap)
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Clip and the truncating modes do not wrap, so only the text's own breaks start a new line.
    return mode == LineBreakMode::CharWrap ? QTextOption::WrapAnywhere : QTextOption::NoWrap;
}

QString truncated(const QString& text, const QFont& font, qreal width, LineBreakMode mode)
{
    switch (mode) {
    case LineBreakMode::TruncateHead:
        return QFontMetricsF(font).elidedText(text, Qt::ElideLeft, width);
    case LineBreakMode::TruncateTail:
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    case LineBreakMode::TruncateMiddle:
        return QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, width);
    default:
        return text;
    }
}

QSizeF usedSize(QString text, const QFont& font, QSizeF bounds, LineBreakMode mode, qreal lineSpace = 0)
{
    bounds = bounds.boundedTo({kUnbounded, kUnbounded});
    QTextOption option;
    option.setWrapMode(wrapMode(mode));
    // A text layout handles one paragraph and does not break at '\n', but it does at a line
    // separator.
    QTextLayout layout(text.replace('\n', QChar::LineSeparator), font);
    layout.setTextOption(option);

    QSizeF used(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(bounds.width());
        const bool isFirst = line.lineNumber() == 0;
        const qreal bottom = used.height() + (isFirst ? 0 : lineSpace) + line.height();
        if (!isFirst && bottom > bounds.height())
            break;
        // Runs only for lines that fit, so a wide line below the bounds does not widen the result.
        used = {std::max(used.width(), line.naturalTextWidth()), bottom};
    }
    layout.endLayout();
    // Rounded up, so that a text given exactly this room is not wrapped or cut.
    return {std::min(std::ceil(used.width()), bounds.width()), used.height()};
}

} // namespace

QSizeF sizeWithFont(const QString& text, const QFont& font)
{
    return usedSize(text, font, {kUnbounded, kUnbounded}, LineBreakMode::Clip);
}

QSizeF sizeWithFont(const QString& text, const QFont& font, qreal forWidth, LineBreakMode mode)
{
    return usedSize(text, font, {forWidth, QFontMetricsF(font).height()}, mode);
}

QSizeF boundingRectWithSize(const QString& text, QSizeF size, const QFont& font, LineBreakMode mode)
{
    return usedSize(text, font, size, mode);
}

QSizeF sizeConstrainToSize(const QString& text, QSizeF size, const QFont& font)
{
    // A size is empty when either side is zero or less. Without this check the first line would
    // still count.
    return size.isEmpty() ? QSizeF(0, 0) : usedSize(text, font, size, LineBreakMode::WordWrap);
}

qreal widthConstrainToSingleLineWithFont(const QString& text, const QFont& font)
{
    return sizeWithFont(text, font).width() + kSingleLineSlack;
}

qreal heightWithFont(const QString& text, const QFont& font, qreal lineSpace, qreal maxWidth)
{
    return usedSize(text, font, {maxWidth, kUnbounded}, LineBreakMode::CharWrap, lineSpace).height();
}

qreal widthWithFont(const QString& text, const QFont& font, qreal lineSpace, qreal maxHeight)
{
    return usedSize(text, font, {kUnbounded, maxHeight}, LineBreakMode::CharWrap, lineSpace).width();
}

void drawInRect(QPainter& painter, const QString& text, const QRectF& rect, const QFont& font, LineBreakMode mode,
                Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(wrapMode(mode));
    // Saving and restoring keeps the font change from reaching the caller's later drawing.
    painter.save();
    painter.setFont(font);
    painter.drawText(rect, truncated(text, font, rect.width(), mode), option);
    painter.restore();
}
