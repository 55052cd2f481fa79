#pragma once

#include "tests/robustness/Dice.h"

#include <QPointer>
#include <QWidget>

namespace test {

/// A listener who cannot read: each step is one random gesture at what is on the screen, through the windows' own
/// event paths. It avoids only what would quit the program or start a web browser inside it.
class Walker {
public:
    explicit Walker(Dice& dice) : dice_(dice) {}

    /// May not return until an alert that it has opened is answered, so the next step must be under way before.
    void step();

    /// The window that takes the input now: a menu, an alert, or any that is shown.
    [[nodiscard]] QWidget* frontWindow();

private:
    struct Target {
        QPointer<QWindow> window;
        QPoint point;
    };

    /// A point on a random control, or anywhere in the window.
    [[nodiscard]] std::optional<Target> aim(QWidget& window, const char* gesture);
    void click(QWidget& window, Qt::MouseButton button, int times);
    void drag(QWidget& window);
    void turnWheel(QWidget& window);
    void pressKey(QWidget& window);
    void type(QWidget& window);

    Dice& dice_;
};

} // namespace test
