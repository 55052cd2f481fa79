/*
 * An application-wide event filter turns Return or Enter on the focused button into a click, on
 * that button or on another one stored in a dynamic property.
 */
#include "app/kit/buttons/ReturnPresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace zv {
namespace {

constexpr char kPressedInstead[] = "zvPressedWithReturn";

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
        // The keypad's Enter carries KeypadModifier, so that one is allowed; with any other
        // modifier the key passes on.
        if (!isReturn || !button || !button->hasFocus() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (auto* instead = qobject_cast<QAbstractButton*>(button->property(kPressedInstead).value<QObject*>()))
            button = instead;
        // Checked after the swap, so it is the button to be pressed that must be enabled.
        if (!button->isEnabled())
            return false;
        // Repeats are swallowed without a click: holding the key presses once.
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

void pressWithReturnInstead(QAbstractButton& focused, QAbstractButton& pressed)
{
    focused.setProperty(kPressedInstead, QVariant::fromValue<QObject*>(&pressed));
}

} // namespace zv
