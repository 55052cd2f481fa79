/*
 * Draws the title over a pill whose fill is chosen at paint time from the pressed and hover state.
 */
#include "app/kit/buttons/ZVTitleColorButton.h"

#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

ZVTitleColorButton::ZVTitleColorButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    // Makes Qt repaint the button when the pointer enters or leaves; the hover fill would
    // otherwise lag behind.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QColor ZVTitleColorButton::backgroundColor() const
{
    if (isDown())
        return theme::withAlpha(Qt::black, 0.2);
    return underMouse() ? theme::withAlpha(Qt::black, 0.08) : theme::withAlpha(Qt::white, 0.15);
}

QSize ZVTitleColorButton::sizeHint() const
{
    constexpr int kHeight = 28;
    // The extra 28 leaves 14 on either side of the centred title, so a title 40 wide gives 68 by
    // 28.
    return {textWidth(text(), font()) + kHeight, kHeight};
}

void ZVTitleColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(theme::kDisabledOpacity);
    paintPill(painter, rect(), backgroundColor());
    paintText(painter, rect(), text(), font(), theme::kOnDark, Qt::AlignCenter);
}
