/*
 * Draws a title and an optional picture as one centred pair, either flat or in a rounded box.
 * Whether a valid background or border colour is set decides the box, and with it the size hint,
 * the padding and how hover and press are shown. Painting and measuring share the same width for
 * the picture, so the two agree. The two subclasses at the end only preset colours, font and
 * picture position.
 */
#include "app/kit/buttons/TextButton.h"

#include "app/kit/Icons.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

namespace zv {
namespace {

constexpr int kLeadingGap = 5;
constexpr int kTrailingGap = 1;
constexpr int kBoxPadding = 14;
constexpr int kFlatPadding = 2;
constexpr int kFlatHeight = 24;

} // namespace

TextButton::TextButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    // Hover makes Qt repaint when the pointer enters or leaves, which the underMouse() test in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TextButton::setImageName(const QString& name, ImagePosition position)
{
    imageName_ = name;
    imagePosition_ = position;
    updateGeometry();
    update();
}

void TextButton::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void TextButton::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    // The first valid colour turns a flat button into a box, which is wider and taller.
    updateGeometry();
    update();
}

void TextButton::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    updateGeometry();
    update();
}

int TextButton::imageRoom() const
{
    const int gap = imagePosition_ == ImagePosition::Leading ? kLeadingGap : kTrailingGap;
    return imageName_.isEmpty() ? 0 : imageSize(imageName_).width() + gap;
}

QRectF TextButton::pairRect() const
{
    // In a button 100 wide, a title of 40 and a leading picture of 16 make a pair of 40 + 16 + 5 =
    // 61, starting at x = 19, with the title at 40. A pair wider than the button is cut to its
    // width and starts at 0.
    const int pairWidth = std::min(width(), textWidth(text(), font()) + imageRoom());
    return QRectF((width() - pairWidth) / 2, 0, pairWidth, height());
}

QRectF TextButton::imageRect() const
{
    const QSizeF size = imageSize(imageName_);
    const QRectF pair = pairRect();
    const qreal x = imagePosition_ == ImagePosition::Leading ? pair.left() : pair.right() - size.width();
    return {QPointF(x, (height() - size.height()) / 2), size};
}

QSize TextButton::sizeHint() const
{
    const int contents = textWidth(text(), font()) + imageRoom();
    return isBoxed() ? QSize(contents + 2 * kBoxPadding, theme::kControlHeight)
                     : QSize(contents + 2 * kFlatPadding, kFlatHeight);
}

void TextButton::paintEvent(QPaintEvent*)
{
    const bool hovered = underMouse() && isEnabled();
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(theme::kDisabledOpacity);

    QColor colour = textColor_;
    if (isBoxed()) {
        paintRoundedBox(painter, rect(), theme::kRadius, backgroundColor_, borderColor_);
        // The alpha given here replaces the halo's own, and the halo lies over the face, so it
        // tints any background colour.
        if (hovered || isDown())
            paintRoundedBox(painter, rect(), theme::kRadius, theme::withAlpha(theme::kHalo, isDown() ? 0.24 : 0.1));
    } else if (hovered || isDown()) {
        // With no box to tint, the title itself shows the state, in place of the caller's text
        // colour.
        colour = isDown() ? theme::kAccentDeep : theme::kAccentText;
    }

    paintImage(painter, imageRect(),
               hovered && !isBoxed() && !imageName_.isEmpty() ? imageName_ + "_down" : imageName_);
    // The title gets what the picture leaves of the pair: the right part after a leading picture,
    // the left part before a trailing one.
    const bool leading = imagePosition_ == ImagePosition::Leading;
    paintText(painter, pairRect().adjusted(leading ? imageRoom() : 0, 0, leading ? 0 : -imageRoom(), 0), text(), font(),
              colour);
}

} // namespace zv

ZVButtonCell::ZVButtonCell(const QString& imageName, const QString& title, QWidget* parent) : TextButton(title, parent)
{
    setImageName(imageName);
    setTextColor(zv::theme::kText);
    setBackgroundColor(zv::theme::kPage);
    setBorderColor(zv::theme::kBorder);
}

void ZVButtonCell::makePrimary()
{
    setTextColor(zv::theme::kOnAccent);
    setBackgroundColor(zv::theme::kAccent);
    // An invalid colour means no border; the valid background still keeps the button boxed.
    setBorderColor({});
}

ZVHeaderButtonCell::ZVHeaderButtonCell(const QString& title, const QString& imageName, QWidget* parent)
    : TextButton(title, parent)
{
    setImageName(imageName, ImagePosition::Trailing);
    setFont(zv::theme::font(zv::theme::kFontSmall));
    setTextColor(zv::theme::kTextMuted);
}
