#include "app/shell/window/ZVPlayerWindow.h"

#include "app/foundation/InterfaceFlags.h"
#include "platform/Dispatch.h"

#include <QWindow>
#include <QWindowStateChangeEvent>

ZVPlayerWindow::ZVPlayerWindow() : windowContentView_(new QWidget(this))
{
    setObjectName("mainWindow");
    setWindowTitle("Zeva音乐");
    setFixedSize(kNormalSize);
    windowContentView_->resize(kNormalSize);
}

ZVPlayerWindow::~ZVPlayerWindow()
{
    if (fullScreenPage_)
        fullScreenPage_->setParent(nullptr);
}

void ZVPlayerWindow::setFullScreenPage(QWidget* page)
{
    const QPointer<QWidget> previous = std::exchange(fullScreenPage_, page);
    if (page && !previous)
        focusBeforeFullScreen_ = focusWidget();
    if (previous)
        previous->setParent(nullptr);
    windowContentView_->setVisible(!page);
    if (previous && !page)
        restoreFocus();
    // The widget keeps its one size and only the native window's largest size is lifted, since a resize from here in
    // full screen would be sent with the full screen's corner once the window has a place of its own (`keepPlace`).
    create();
    if (page) {
        if (!isFullScreen())
            normalPlace_ = windowHandle()->position();
        // A window manager does not let a window of one size fill the screen.
        windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        page->setParent(this);
        page->setGeometry(rect());
        page->show();
        showFullScreen();
    } else {
        // Fixed again before the window leaves full screen: a window manager that frames the restored window for the
        // sizes it allows then would otherwise give it the frame of a resizable window.
        windowHandle()->setMaximumSize(kNormalSize);
        // The window manager puts a shown window back where it was to the device pixel, which a place in Qt's units
        // cannot always name at 200 %. Only a window that was closed in full screen is put back from here.
        const std::optional<QPoint> place = std::exchange(normalPlace_, std::nullopt);
        if (!isVisible()) {
            resize(kNormalSize);
            if (place)
                windowHandle()->setPosition(*place);
        }
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
}

/// The page took the keyboard and has left with it. A window without a focus widget hands the keyboard, when it is next
/// activated, to its first control that takes Tab: the search field, which would then take the letters and Space.
void ZVPlayerWindow::restoreFocus()
{
    const QPointer<QWidget> before = std::exchange(focusBeforeFullScreen_, nullptr);
    if (before && windowContentView_->isAncestorOf(before))
        before->setFocus();
    else
        windowContentView_->setFocus();
}

void ZVPlayerWindow::makeKeyAndOrderFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool ZVPlayerWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
        if (!std::exchange(hasPainted_, true))
            zv::postToMain(this, [this] { Q_EMIT firstPainted(); });
        break;
    case QEvent::Resize:
        if (fullScreenPage_)
            fullScreenPage_->setGeometry(rect());
        break;
    case QEvent::WindowStateChange:
        if (fullScreenPage_ && !isFullScreen() &&
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen))
            Q_EMIT leftFullScreen();
        else if (!fullScreenPage_ && isFullScreen())
            Q_EMIT enteredFullScreen();
        break;
    case QEvent::Hide:
        keepPlace();
        break;
    case QEvent::WindowActivate:
        becomeKeyWindow();
        break;
    case QEvent::Close:
        Q_EMIT closed();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

/// A window shown again without a place of its own is placed anew by the window manager, wherever it finds room then,
/// and not where the listener left it before the mini window took its place.
void ZVPlayerWindow::keepPlace()
{
    if (!isFullScreen() && windowHandle())
        windowHandle()->setPosition(windowHandle()->position());
}

/// While the login or add-to-playlist window is attached, that window keeps the keyboard.
void ZVPlayerWindow::becomeKeyWindow()
{
    if (!gIsChildPanelShown)
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && !child->testAttribute(Qt::WA_ShowWithoutActivating)) {
            child->raise();
            child->activateWindow();
        }
    }
}
