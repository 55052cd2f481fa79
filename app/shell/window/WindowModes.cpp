/*
 * Switches between the main window, the mini player and the full-screen page, and keeps the menu's
 * wording in step. The public methods move the windows, while `setMode` alone changes the mode and
 * announces it. Full screen is a page placed in the main window, so that window serves two of the
 * three modes. The window's own signals lead into the same methods as the menu does.
 */
#include "app/shell/window/WindowModes.h"

#include "app/foundation/InterfaceFlags.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "app/shell/fullscreen/ZVFullScreenViewController.h"
#include "app/shell/mini/ZVMiniWindowController.h"
#include "app/shell/window/AppMenu.h"
#include "app/shell/window/ZVPlayerWindow.h"
#include "platform/UsageEvents.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

namespace {

/// With its window closed the player plays on, but only where a status item leads back to it.
void quitUnlessReachable()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QCoreApplication::exit();
}

void hideChildPanel()
{
    if (gIsChildPanelShown)
        ZVPlaylistWindowController::shareWindowController().setWindowShow(false);
}

} // namespace

WindowModes::WindowModes(ZVPlayerWindow& window, const AppMenu& menu) : window_(window), menu_(menu)
{
    connect(&window_, &ZVPlayerWindow::closed, this, &WindowModes::mainWindowClosed);
    // `toggleFullScreen` sets the mode before it hands the page to the window. Should the window
    // report that same change, the mode is no longer normal and the guard keeps it from being
    // toggled back.
    connect(&window_, &ZVPlayerWindow::enteredFullScreen, this, [this] {
        if (mode_ == ZVWindowMode::Normal)
            toggleFullScreen();
    });
    connect(&window_, &ZVPlayerWindow::leftFullScreen, this, &WindowModes::showNormalWindow);
}

// Defined here because the unique pointers need the complete types of the mini player and the page
// to delete them.
WindowModes::~WindowModes() = default;

void WindowModes::showMiniWindow()
{
    if (mode_ == ZVWindowMode::FullScreen)
        return;
    zv::usage::track("Window Event", "Mini");
    hideChildPanel();
    // The mini player has to exist before the mode changes: `modeChanged` is sent at once, and a
    // listener that asks for `currentShowTypeWindow` is given this pointer.
    if (!miniWindowController_)
        makeMiniWindow();
    setMode(ZVWindowMode::Mini);
    window_.hide();
    miniWindowController_->openWindow();
}

void WindowModes::showNormalWindow()
{
    // Both branches undo the mode being left, so they must run before `setMode` overwrites it.
    if (mode_ == ZVWindowMode::FullScreen)
        window_.setFullScreenPage(nullptr);
    else if (mode_ == ZVWindowMode::Mini)
        miniWindowController_->hide();
    setMode(ZVWindowMode::Normal);
    window_.makeKeyAndOrderFront();
}

void WindowModes::miniModeOrDefaultMode()
{
    if (mode_ == ZVWindowMode::Mini)
        showNormalWindow();
    else
        showMiniWindow();
}

void WindowModes::toggleFullScreen()
{
    if (mode_ == ZVWindowMode::FullScreen)
        return showNormalWindow();
    // Coming from the mini player, the main window is brought back first, as the page is shown
    // inside it. Listeners then hear of two changes, normal and full screen.
    if (mode_ == ZVWindowMode::Mini)
        showNormalWindow();
    hideChildPanel();
    if (!fullScreenPage_) {
        fullScreenPage_ = std::make_unique<ZVFullScreenViewController>();
        connect(fullScreenPage_.get(), &ZVFullScreenViewController::exitRequested, this,
                &WindowModes::showNormalWindow);
    }
    setMode(ZVWindowMode::FullScreen);
    window_.setFullScreenPage(fullScreenPage_.get());
}

void WindowModes::reOpenWindow()
{
    if (mode_ == ZVWindowMode::Mini)
        miniWindowController_->openWindow();
    else
        window_.makeKeyAndOrderFront();
}

QWidget* WindowModes::currentShowTypeWindow() const
{
    if (mode_ == ZVWindowMode::Mini)
        return miniWindowController_.get();
    return &window_;
}

void WindowModes::setMode(ZVWindowMode mode)
{
    // `exchange` stores the new mode and returns the old one. A repeated mode ends here without a
    // signal, and listeners of a real change already read the new mode.
    if (std::exchange(mode_, mode) == mode)
        return;
    menu_.action(AppMenu::Command::MiniMode)->setText(mode == ZVWindowMode::Mini ? "主窗口" : "迷你模式");
    menu_.action(AppMenu::Command::MiniMode)->setEnabled(mode != ZVWindowMode::FullScreen);
    menu_.action(AppMenu::Command::FullScreen)->setText(mode == ZVWindowMode::FullScreen ? "退出全屏" : "全屏播放");
    Q_EMIT modeChanged(mode);
}

void WindowModes::makeMiniWindow()
{
    miniWindowController_ = std::make_unique<ZVMiniWindowController>(window_);
    ZVMiniWindowController* mini = miniWindowController_.get();
    menu_.addShortcutsTo(*mini);
    connect(mini, &ZVMiniWindowController::showNormalWindow, this, &WindowModes::showNormalWindow);
    connect(mini, &ZVMiniWindowController::closed, this, &quitUnlessReachable);
}

void WindowModes::mainWindowClosed()
{
    // A window that was closed in full screen comes back at its normal size.
    if (mode_ == ZVWindowMode::FullScreen) {
        window_.setFullScreenPage(nullptr);
        setMode(ZVWindowMode::Normal);
    }
    quitUnlessReachable();
}
