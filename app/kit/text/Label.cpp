/*
 * Turns text into ready-made lines and paints them. Setters that affect the layout go through
 * contentChanged(), which rebuilds lines_ with breakLines(), asks the layout to read the size
 * hints again and repaints. paintEvent() measures no text: it draws lines_ as breakLines() left
 * them, so whatever changes the text, font, width or line limit must rebuild them first.
 */
#include "app/kit/text/Label.h"

#include "app/foundation/TextCleaner.h"
#include "app/kit/text/TextLayout.h"

#include <QEvent>
#include <QPainter>

namespace zv {

Label::Label(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Label::Label(const QString& text, int fontSize, const QColor& colour, QWidget* parent) : Label(parent)
{
    setFontSystemSize(fontSize);
    setTextColor(colour);
    setText(text);
}

void Label::setText(const QString& text)
{
    const QString cleaned = cleanText(text);
    if (cleaned == text_)
        return;
    // The accessible name follows the text only while it still equals the old text, so a name set
    // by the owner stays. This has to run before text_ is replaced.
    if (accessibleName() == text_)
        setAccessibleName(cleaned);
    text_ = cleaned;
    contentChanged();
}

void Label::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    // A purely horizontal alignment gets vertical centring: AlignRight becomes AlignRight with
    // AlignVCenter.
    alignment_ = alignment & Qt::AlignVertical_Mask ? alignment : alignment | Qt::AlignVCenter;
    update();
}

void Label::setMaximumLines(int lines)
{
    maximumLines_ = lines;
    setSizePolicy(sizePolicy().horizontalPolicy(), lines == 1 ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    contentChanged();
}

void Label::setLineHeight(int height)
{
    lineHeight_ = height;
    contentChanged();
}

void Label::setTextIsToolTip(bool always)
{
    textIsToolTip_ = always;
    setToolTip(always || isCut_ ? plainToolTip(text_) : QString());
}

int Label::lineHeight() const
{
    return lineHeight_ > 0 ? lineHeight_ : fontMetrics().height();
}

int Label::shownLineCount(qsizetype lines) const
{
    // An empty text has no lines but still takes the height of one. With a limit of 2, 5 lines
    // give 2 and 0 lines give 1.
    const int count = std::max(1, static_cast<int>(lines));
    return maximumLines_ > 0 ? std::min(count, maximumLines_) : count;
}

QSize Label::sizeHint() const
{
    if (maximumLines_ == 1)
        return {textWidth(text_, font()), lineHeight()};
    const int width = zv_sizeToFit(text_, font()).width();
    return {width, heightForWidth(width)};
}

QSize Label::minimumSizeHint() const
{
    return {0, lineHeight()};
}

int Label::heightForWidth(int width) const
{
    return lineHeight() * shownLineCount(zv_getSeparatedLines(text_, font(), width).size());
}

void Label::breakLines()
{
    lines_ = maximumLines_ == 1 ? QStringList{text_} : zv_getSeparatedLines(text_, font(), width());
    const int shown = shownLineCount(lines_.size());
    const bool hasMore = lines_.size() > shown;
    // With 5 lines and a limit of 2, the second line takes lines two to five, and the list shrinks
    // to 2.
    if (hasMore) {
        // The last line takes the rest, and is cut when it is painted.
        lines_[shown - 1] = lines_.mid(shown - 1).join(QString()).replace(u'\n', u' ');
        lines_.resize(shown);
    }
    // Wrapped lines keep their trailing spaces, which would count in the width below and could
    // make a fitting line seem cut.
    if (maximumLines_ != 1) {
        for (QString& line : lines_) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
        }
    }

    // Measured before the lines are elided, as an elided line would seem to fit. The old state is
    // kept so that the tool tip goes away once the text fits again.
    const bool wasCut = std::exchange(isCut_, !lines_.isEmpty() && textWidth(lines_.last(), font()) > width());
    if (textIsToolTip_ || isCut_ || wasCut)
        setToolTip(textIsToolTip_ || isCut_ ? plainToolTip(text_) : QString());
    // Cut here, once, and not in each frame that paints the label again, as every frame of a picture behind it does.
    const QFontMetricsF metrics(font());
    for (QString& line : lines_)
        line = metrics.elidedText(line, Qt::ElideRight, width());
}

void Label::contentChanged()
{
    breakLines();
    updateGeometry();
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    // With height 50 and two lines of 20, spare is 10, so the text starts at 0, 5 or 10.
    const int spare = height() - lineHeight() * static_cast<int>(lines_.size());
    const int top = alignment_ & Qt::AlignTop ? 0 : alignment_ & Qt::AlignBottom ? spare : spare / 2;
    QRect row(0, top, width(), lineHeight());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor_);
    const int flags = static_cast<int>((alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) |
                      Qt::TextSingleLine | Qt::TextDontClip;
    for (const QString& line : std::as_const(lines_)) {
        painter.drawText(QRectF(row), flags, line);
        row.translate(0, row.height());
    }
}

void Label::resizeEvent(QResizeEvent*)
{
    breakLines();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        contentChanged();
    QWidget::changeEvent(event);
}

} // namespace zv
