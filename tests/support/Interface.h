#pragma once

#include "app/kit/overlays/ZVHudAlert.h"
#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

#include <stdexcept>

// The interface as a listener meets it: by what can be seen. Header only, because the lower rooms' tests do not link
// the kit.
namespace test {

/// The control of that object name that can be seen in any window; null when there is none.
template <class Widget = QWidget>
Widget* shown(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = dynamic_cast<Widget*>(widget); found && widget->objectName() == name && widget->isVisible())
            return found;
    }
    return nullptr;
}

[[nodiscard]] inline bool appears(const QString& name)
{
    return waitUntil([&] { return shown(name) != nullptr; });
}

/// Waits for the control, and throws when it never comes.
template <class Widget = QWidget>
Widget& control(const QString& name)
{
    if (!waitUntil([&] { return shown<Widget>(name) != nullptr; }))
        throw std::runtime_error("no control named " + name.toStdString());
    return *shown<Widget>(name);
}

inline void click(const QString& name)
{
    pointer::click(control(name));
}

/// Throws when no control has the keyboard.
inline QWidget& focused()
{
    if (!waitUntil([] { return QApplication::focusWidget() != nullptr; }))
        throw std::runtime_error("no control has the keyboard");
    return *QApplication::focusWidget();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(&focused(), key, modifiers);
}

/// Enters the text where the keyboard is, as an input method does.
inline void type(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&focused(), &event);
}

/// Waits for the heads-up message, and dismisses it so that it cannot be taken for the next one.
[[nodiscard]] inline bool isTold(const QString& message)
{
    ZVHudAlert& hud = ZVHudAlert::sharedZVHudAlert();
    const bool wasTold = waitUntil([&] { return hud.isShown() && hud.message() == message; });
    hud.dismiss();
    return wasTold;
}

/// Answers every modal alert with one of its buttons while it lives, and keeps what they said.
class AlertAnswerer {
public:
    explicit AlertAnswerer(const QString& button = "alertFirstButton")
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, button] {
            if (auto* answer = shown<QAbstractButton>(button)) {
                questions << answer->window()->findChild<QLabel*>("alertInformativeText")->text();
                answer->click();
            }
        });
        poll_.start(1);
    }

    QStringList questions;

private:
    QTimer poll_;
};

} // namespace test
