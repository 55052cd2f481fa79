#pragma once

#include "app/kit/Theme.h"
#include "app/kit/access/Accessibility.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
namespace pointer = test::pointer;

/// A themed, active window to put controls in, on a clock that the test moves.
class KitTest : public testing::Test {
protected:
    /// Counts what reaches the window itself.
    struct Window : QWidget {
        void mousePressEvent(QMouseEvent*) override { ++presses; }
        void wheelEvent(QWheelEvent*) override { ++wheelTurns; }
        void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }

        int presses = 0;
        int wheelTurns = 0;
        QList<int> keys;
    };

    static constexpr QPoint kFarCorner{805, 555};

    KitTest()
    {
        // As the program does before it makes a widget: an interface once asked for is kept for the widget's life.
        zv::installAccessibility();
        zv::applyTheme(*qApp);
        window.setGeometry(0, 0, 810, 560);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // A widget that appears under the cursor is entered, and the test input does not move the cursor.
        QCursor::setPos(window.mapToGlobal(kFarCorner));
        test::settle();
        moveAway();
    }

    /// Shows a new widget in the window.
    template <class Widget>
    Widget& place(Widget* widget, const QRect& frame)
    {
        widget->setParent(&window);
        widget->setGeometry(frame);
        widget->show();
        return *widget;
    }

    void moveAway() { pointer::moveTo(window, kFarCorner); }

    static QColor colourAt(QWidget& widget, QPoint point) { return widget.grab().toImage().pixelColor(point); }

    test::ManualClock clock;
    Window window;
};
