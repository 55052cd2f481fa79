/*
 * Holds the title and hover state that subclasses paint from, repainting when either changes.
 */
#include "app/kit/buttons/PressControl.h"

#include "app/foundation/TextCleaner.h"

#include <QEvent>

namespace zv {

PressControl::PressControl(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PressControl::setTitle(const QString& title)
{
    title_ = cleanText(title);
    setAccessibleName(title_);
    updateGeometry();
    update();
}

bool PressControl::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // Hiding counts as leaving, so a control hidden under the pointer does not come back still
    // looking hovered.
    if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::Hide) {
        isHovered_ = type == QEvent::Enter;
        update();
    }
    return QAbstractButton::event(event);
}

} // namespace zv
