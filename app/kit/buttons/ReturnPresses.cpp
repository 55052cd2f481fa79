#include "app/kit/buttons/ReturnPresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace zv {
namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const bool isReturn = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!isReturn || !button || !button->hasFocus() || !button->isEnabled() ||
            (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key.isAutoRepeat())
            button->animateClick();
        return true;
    }
};

} // namespace

void pressFocusedButtonsWithReturn(QApplication& application)
{
    application.installEventFilter(new ReturnPresses(&application));
}

} // namespace zv
