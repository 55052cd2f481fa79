/*
 * Draws a title in a colour worked out at each paint from its text, enabled flag and pointer
 * state. With a picture the base class paints first and the title goes over it; without one the
 * outline and arrow are drawn here.
 */
#include "app/kit/buttons/ZVTitleButton.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

struct TitleColours {
    QColor byState[3];
    QColor disabled;
};

constexpr TitleColours kLossless{{{250, 194, 34}, {253, 200, 50}, {232, 177, 27}}, {130, 108, 42}};
constexpr TitleColours kOrdinary{{{153, 153, 153}, {202, 202, 202}, {221, 221, 221}}, {133, 133, 137}};

constexpr QSize kSize{54, 22};
constexpr int kArrowSide = 10;
constexpr int kTitleShift = 7; // to the left, clear of the arrow

} // namespace

ZVTitleButton::ZVTitleButton(QWidget* parent) : ZVButton(parent)
{
    setFont(theme::font(theme::kFontSmall));
}

ZVTitleButton::TitleState ZVTitleButton::titleState() const
{
    // Pressed is tested first because the pointer is usually over the button as well.
    return isDown() ? TitleState::Pressed : isEntered() ? TitleState::Hover : TitleState::Normal;
}

QColor ZVTitleButton::textColor() const
{
    const TitleColours& colours = text() == u"无损" ? kLossless : kOrdinary;
    // The states count from 1 and the array from 0, so Hover (2) reads entry 1.
    return isEnabled() ? colours.byState[static_cast<int>(titleState()) - 1] : colours.disabled;
}

QSize ZVTitleButton::sizeHint() const
{
    return kSize;
}

void ZVTitleButton::paintEvent(QPaintEvent* event)
{
    const bool hasPicture = !currentImageName().isEmpty();
    if (hasPicture)
        ZVButton::paintEvent(event);

    QPainter painter(this);
    if (!hasPicture) {
        // The outline is at most 22 high and centred: in a height of 30 it starts at 4, in a
        // height of 18 it starts at 0 and fills it.
        const QRectF box(0, std::max(0, height() - kSize.height()) / 2, width(), std::min(height(), kSize.height()));
        paintPill(painter, box, {}, theme::withAlpha(textColor(), isEnabled() ? 0.7 : 0.3));
        const QRectF arrow(width() - kTitleShift - kArrowSide, (height() - kArrowSide) / 2, kArrowSide, kArrowSide);
        paintIcon(painter, arrow, "chevron-up", textColor());
    }
    paintText(painter, rect().translated(-kTitleShift, 0), text(), font(), textColor(), Qt::AlignCenter);
}
