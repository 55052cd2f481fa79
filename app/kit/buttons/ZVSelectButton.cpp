/*
 * Paints a colour swatch in layers, the fill, then a veil under the pointer, then a check mark,
 * from the colour and flag that the setters store before asking for a repaint.
 */
#include "app/kit/buttons/ZVSelectButton.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr int kSide = 16;
constexpr int kCornerRadius = 3;
constexpr QColor kHoverVeil{0, 0, 0, 26};
constexpr int kPalestUnderWhite = 215; // on a paler swatch a white mark would be lost

} // namespace

ZVSelectButton::ZVSelectButton(QWidget* parent) : PressControl(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ZVSelectButton::setColorSelect(const QColor& colour)
{
    colorSelect_ = colour;
    update();
}

void ZVSelectButton::setState(bool checked)
{
    state_ = checked;
    update();
}

QSize ZVSelectButton::sizeHint() const
{
    return {kSide, kSide};
}

void ZVSelectButton::paintEvent(QPaintEvent*)
{
    // White has a grey of 255, so it gets a border and the dark mark; pure yellow comes to exactly
    // 215, which is not above the limit, and keeps the other one.
    const bool isPale = qGray(colorSelect_.rgb()) > kPalestUnderWhite;
    QPainter painter(this);
    paintRoundedBox(painter, rect(), kCornerRadius, colorSelect_, isPale ? theme::kBorder : QColor());
    if (isHovered())
        paintRoundedBox(painter, rect(), kCornerRadius, kHoverVeil);
    if (state_)
        paintImageCentred(painter, rect(), isPale ? "desk_select_dark" : "desk_select");
}
