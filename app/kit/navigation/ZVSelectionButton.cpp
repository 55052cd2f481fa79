/*
 * Draws a title in one of two forms: centred over a bar for a tab strip, or with room for an arrow
 * at its right. The setters only store state and ask for a repaint, and each paint works out the
 * colour afresh from selection, hover and the owner's flags.
 */
#include "app/kit/navigation/ZVSelectionButton.h"

#include "app/kit/Icons.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr int kArrowRoom = 17;
constexpr int kBarHeight = 2;
constexpr int kTabTitleHeight = 40; // a tab's title sits near its bar, however high the strip is

} // namespace

ZVSelectionButton::ZVSelectionButton(QWidget* parent) : PressControl(parent)
{
    setFont(theme::font(theme::kFontLarge));
}

void ZVSelectionButton::setObjectTitle(const QString& title, bool addImage)
{
    setTitle(title);
    // Once given, the arrow stays: a later call without `addImage`, such as the one in
    // `ZVTabView::setValue`, still counts its 17 pixels in the new width.
    hasArrow_ = hasArrow_ || addImage;
    if (hasArrow_)
        resize(textWidth(this->title(), font()) + kArrowRoom, height());
}

void ZVSelectionButton::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

void ZVSelectionButton::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void ZVSelectionButton::nextCheckState()
{
    // Qt calls this before it emits `clicked`, so a listener finds the button already selected.
    if (canSelected_)
        setSelected(true);
}

QColor ZVSelectionButton::shownTextColor() const
{
    if (selected_ || (isHovered() && isMouseDownChangeColor_))
        return theme::kAccentText;
    return isHovered() && canSelected_ ? theme::kTitle : textColor_;
}

void ZVSelectionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDrawLine_) {
        // In a strip 50 high the title is centred in the lowest 40 pixels, from y = 10; below a
        // height of 40 it has the full height.
        const QRect titleRect = rect().adjusted(0, std::max(0, height() - kTabTitleHeight), 0, 0);
        paintText(painter, titleRect, title(), font(), shownTextColor(), Qt::AlignCenter);
        if (selected_)
            paintPill(painter, QRect(0, height() - kBarHeight, width(), kBarHeight), theme::kAccentText);
        return;
    }
    paintText(painter, rect().adjusted(0, 0, hasArrow_ ? -kArrowRoom : 0, 0), title(), font(), shownTextColor());
    if (hasArrow_)
        paintImageCentred(painter, QRect(width() - kArrowRoom, 1, kArrowRoom, height()), "arrow_drop_up");
}
