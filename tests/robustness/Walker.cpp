/*
 * Turns dice rolls into input events for whichever window is in front. A step chooses the window,
 * then the gesture; mouse gestures next ask for a point, and do nothing if it falls on an avoided
 * widget. Any event may close the window it goes to, so targets are held in QPointers and tested
 * again between the events of one gesture.
 */
#include "tests/robustness/Walker.h"

#include "app/kit/sliders/ZVSlider.h"
#include "platform/Log.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace test {
namespace {

// Matched exactly against object names, so a button that is renamed in the program must be renamed
// here too.
const QStringList kAvoided{"btnClose", "btnQQ", "btnWeChat", "btnMicroBlog"};
const QStringList kTexts{"晚风", "a", "林", "违禁", "13800138000", "<b>&%1;\\/", QString(30, u'长'), " "};

// Escape stands twice, so an even draw gives it 2 times in 17.
constexpr std::pair<Qt::Key, Qt::KeyboardModifier> kKeys[] = {
    {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Delete, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_PageDown, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_F11, Qt::NoModifier},       {Qt::Key_M, Qt::ControlModifier},     {Qt::Key_R, Qt::ControlModifier},
    {Qt::Key_L, Qt::ControlModifier},    {Qt::Key_A, Qt::ControlModifier},     {Qt::Key_Right, Qt::ControlModifier},
    {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Comma, Qt::ControlModifier},
};

/// Qt lists widgets in the order of their addresses, which would differ from run to run.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return !window->isVisible() || window->windowType() == Qt::ToolTip; });
    std::ranges::sort(windows, {}, &QWidget::objectName);
    return windows;
}

/// Whether the widget is one that the walk keeps away from, or lies inside one.
bool isAvoided(const QWidget* widget)
{
    // The climb starts at the widget itself, since a hit test gives the innermost child, which may
    // be a mere label inside an avoided button. Null counts as not avoided.
    for (; widget; widget = widget->parentWidget()) {
        if (kAvoided.contains(widget->objectName()))
            return true;
    }
    return false;
}

/// QTest::keyClick also presses and releases the modifier, around the key and with the events handled between, and so
/// may still send to a window that the key has closed. A shortcut needs no more than the key event's own modifiers.
void clickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no window given and none in focus, the loop below returns before it sends anything. If
    // the press destroys the window, the release is dropped.
    const QPointer<QWindow> target = window ? window : QGuiApplication::focusWindow();
    const char ascii = QTest::keyToAscii(key);
    for (const bool isPress : {true, false}) {
        if (!target)
            return;
        QTest::simulateEvent(target, isPress, key, modifiers, ascii ? QString(QChar::fromLatin1(ascii)) : QString(),
                             false);
    }
}

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const ZVSlider*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

} // namespace

QWidget* Walker::frontWindow()
{
    // A popup comes before a modal window because it may be open on top of one, and it then takes
    // the input first. The dice are used only when there is neither.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const QList<QWidget*> windows = shownWindows();
    return windows.isEmpty() ? nullptr : dice_.pick(windows);
}

void Walker::step()
{
    QWidget* window = frontWindow();
    if (!window)
        qFatal("no window is left to reach the program by");
    if (window->windowType() != Qt::Popup && !window->testAttribute(Qt::WA_ShowWithoutActivating))
        window->activateWindow();

    // Out of 20 rolls, 10 click, 3 double-click, 2 right-click, 1 drags, 1 turns the wheel, 2
    // press a key and 1 types. A roll of 17, for example, fails every test up to `choice < 19` and
    // presses a key.
    const int choice = dice_.below(20);
    if (choice < 10)
        click(*window, Qt::LeftButton, 1);
    else if (choice < 13)
        click(*window, Qt::LeftButton, 2);
    else if (choice < 15)
        click(*window, Qt::RightButton, 1);
    else if (choice < 16)
        drag(*window);
    else if (choice < 17)
        turnWheel(*window);
    else if (choice < 19)
        pressKey(*window);
    else
        type(*window);
}

std::optional<Walker::Target> Walker::aim(QWidget& window, const char* gesture)
{
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // The search also finds widgets of child windows, which the window() test drops, and controls
    // scrolled out of view, whose visible region is empty.
    controls.removeIf([&](const QWidget* widget) {
        return !widget->isVisible() || widget->window() != &window || !isControl(widget) ||
               widget->visibleRegion().isEmpty();
    });
    const QWidget* control = controls.isEmpty() || dice_.oneIn(2) ? &window : dice_.pick(controls);
    // The area is in the control's own coordinates and covers just its visible part. With a
    // control at (40, 100), an area starting at (0, 0) and rolls of 10 and 5, the point in the
    // window is (50, 105).
    const QRect area = control == &window ? window.rect() : control->visibleRegion().boundingRect();
    const QPoint point =
        control->mapTo(&window, area.topLeft() + QPoint(dice_.below(area.width()), dice_.below(area.height())));

    // What lies at the point may not be the chosen control, as another widget can cover it, so the
    // check is made on the actual hit.
    const QWidget* hit = window.childAt(point);
    if (isAvoided(hit))
        return std::nullopt;
    qCDebug(zv::trace) << "walk:" << gesture << point << "of" << &window << "on" << hit;
    return Target{window.windowHandle(), point};
}

void Walker::click(QWidget& window, Qt::MouseButton button, int times)
{
    const auto target = aim(window, button == Qt::RightButton ? "right click" : times == 2 ? "double click" : "click");
    if (!target)
        return;
    const QPointer<QWidget> shown = &window;
    QTest::mouseMove(target->window, target->point);
    // The window may be gone after any one of the events, and the first click may bring an avoided control under the
    // second.
    for (int event = 0; event < 2 * times && target->window; ++event) {
        // Even events press and odd ones release, so event 2 exists only in a double click and is
        // its second press.
        const bool isSecondPress = event == 2;
        if (isSecondPress && (!shown || isAvoided(shown->childAt(target->point))))
            return;
        // QTest moves its clock on after each release to keep separate clicks apart. Taking that
        // interval back lets Qt see the two presses as a double click.
        if (isSecondPress)
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseEvent(event % 2 == 0 ? QTest::MousePress : QTest::MouseRelease, target->window, button, {},
                          target->point);
    }
}

void Walker::drag(QWidget& window)
{
    const auto target = aim(window, "drag");
    if (!target)
        return;
    // Each offset runs from -100 to 99, so the drag may end outside the window: rolls of 30 and
    // 150 move it by (-70, 50).
    const QPoint end = target->point + QPoint(dice_.below(200) - 100, dice_.below(200) - 100);
    QTest::mousePress(target->window, Qt::LeftButton, {}, target->point);
    if (target->window)
        QTest::mouseMove(target->window, end);
    if (target->window)
        QTest::mouseRelease(target->window, Qt::LeftButton, {}, end);
}

void Walker::turnWheel(QWidget& window)
{
    const auto target = aim(window, "wheel");
    if (!target)
        return;
    // The range is -20 to 9, so most turns go down the page. A roll of 17 gives -3 notches, an
    // angle of -360.
    const int notches = dice_.below(30) - 20;
    QWheelEvent event(target->point, window.mapToGlobal(target->point), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // The event is marked as if it came from the window system. It goes through notify() because
    // sendEvent() would clear that mark.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // The receiver is the QWindow, which leaves it to Qt to find the widget under the point.
    qApp->notify(target->window, &event);
}

void Walker::pressKey(QWidget& window)
{
    const auto [key, modifier] = dice_.pick(kKeys);
    // Tab reaches the avoided buttons too, and Space would press them.
    if (isAvoided(window.focusWidget()))
        return;
    qCDebug(zv::trace) << "walk:" << key << modifier << "in" << &window;
    clickKey(window.windowHandle(), key, modifier);
}

void Walker::type(QWidget& window)
{
    QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    fields.removeIf([](const QLineEdit* field) { return !field->isVisible(); });
    if (fields.isEmpty())
        return;
    QLineEdit* field = dice_.pick(fields);
    QInputMethodEvent event;
    // The text arrives in one piece, as from an input method, so characters that no key stands for
    // can be entered. It replaces the old text because everything is selected before it is sent.
    event.setCommitString(dice_.pick(kTexts));
    qCDebug(zv::trace) << "walk: type" << event.commitString() << "into" << field;
    field->setFocus();
    field->selectAll();
    QApplication::sendEvent(field, &event);
    // Half of the time the text is left standing without Return, so later steps also meet
    // half-filled fields.
    if (dice_.oneIn(2))
        clickKey(window.windowHandle(), Qt::Key_Return, Qt::NoModifier);
}

} // namespace test
