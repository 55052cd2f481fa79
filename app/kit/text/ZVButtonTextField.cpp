/*
 * Paints its title as clickable text, sized to fit, with the colour picked afresh by textColor()
 * on each paint.
 */
#include "app/kit/text/ZVButtonTextField.h"

#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

ZVButtonTextField::ZVButtonTextField(const QString& text, QWidget* parent) : PressControl(parent)
{
    setTitle(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ZVButtonTextField::setDefaultTextColor(const QColor& colour)
{
    defaultTextColor_ = colour;
    update();
}

QColor ZVButtonTextField::textColor() const
{
    // Disabled wins over pressed.
    if (!isEnabled())
        return theme::kTextDisabled;
    return isDown() ? mouseDownColor_ : defaultTextColor_;
}

QSize ZVButtonTextField::sizeHint() const
{
    return zv_sizeToFit(title(), font());
}

void ZVButtonTextField::paintEvent(QPaintEvent*)
{
    QFont face = font();
    // The underline goes on a copy, so hovering leaves the widget's own font, which sizeHint()
    // measures, unchanged.
    face.setUnderline(isHovered());
    QPainter painter(this);
    paintText(painter, rect(), title(), face, textColor());
}
