#pragma once

#include "app/kit/Theme.h"
#include "app/kit/access/Accessibility.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

#include <QPaintEvent>
#include <QScreen>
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

    /// Gathers where a widget is repainted, leaving out the full repaints that `isShownAsPainted` asks for.
    struct Repaints : QObject {
        explicit Repaints(QWidget& widget) { widget.installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !isGrabbing)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        [[nodiscard]] int pixels() const
        {
            int count = 0;
            for (const QRect& rect : region)
                count += rect.width() * rect.height();
            return count;
        }
        QRegion region;
        bool isGrabbing = false;
    };

    /// Whether the window shows the widget as a full repaint of it would: a repaint of less has left no trail.
    bool isShownAsPainted(QWidget& widget, Repaints* repaints = nullptr)
    {
        const QRect frame(widget.mapTo(&window, QPoint()), widget.size());
        const QImage shown =
            widget.screen()->grabWindow(window.winId(), frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        if (repaints)
            repaints->isGrabbing = true;
        const QImage painted = widget.grab().toImage();
        if (repaints)
            repaints->isGrabbing = false;
        return shown.convertToFormat(QImage::Format_RGB32) == painted.convertToFormat(QImage::Format_RGB32);
    }

    test::ManualClock clock;
    Window window;
};
