#include "app/shell/window/WindowModes.h"

#include "app/shell/window/AppMenu.h"
#include "app/shell/window/ZVPlayerWindow.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

WindowModes::WindowModes(ZVPlayerWindow& window, const AppMenu& menu) : window_(window), menu_(menu)
{
    connect(&window_, &ZVPlayerWindow::closed, this, &WindowModes::quitUnlessReachable);
    connect(&window_, &ZVPlayerWindow::leftFullScreen, this, &WindowModes::showNormalWindow);
}

void WindowModes::showMiniWindow() {}

void WindowModes::showNormalWindow()
{
    if (mode_ == ZVWindowMode::FullScreen)
        window_.setFullScreenPage(nullptr);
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

void WindowModes::toggleFullScreen() {}

void WindowModes::reOpenWindow()
{
    window_.makeKeyAndOrderFront();
}

QWidget* WindowModes::currentShowTypeWindow() const
{
    return &window_;
}

void WindowModes::setMode(ZVWindowMode mode)
{
    if (std::exchange(mode_, mode) == mode)
        return;
    menu_.action(AppMenu::Command::MiniMode)->setText(mode == ZVWindowMode::Mini ? "主窗口" : "迷你模式");
    menu_.action(AppMenu::Command::MiniMode)->setEnabled(mode != ZVWindowMode::FullScreen);
    menu_.action(AppMenu::Command::FullScreen)->setText(mode == ZVWindowMode::FullScreen ? "退出全屏" : "全屏播放");
    Q_EMIT modeChanged(mode);
}

/// With its window closed the player plays on, but only where a status item leads back to it.
void WindowModes::quitUnlessReachable()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QCoreApplication::exit();
}
