/*
 * Builds the tray menu from the application menu's own actions, so both share their texts, enabled
 * states and handlers.
 */
#include "app/shell/startup/StatusItem.h"

#include "app/kit/Icons.h"
#include "app/shell/window/AppMenu.h"
#include "app/shell/window/WindowModes.h"
#include "app/shell/window/ZVMainWindowController.h"

StatusItem::StatusItem(ZVMainWindowController& controller) : QSystemTrayIcon(zv::imageNamed("barIcon"))
{
    using Command = AppMenu::Command;
    const AppMenu& menu = controller.appMenu();
    WindowModes& modes = controller.windowModes();

    statusMenu_.setObjectName("statusMenu");
    for (const Command command : {Command::Play, Command::Previous, Command::Next})
        statusMenu_.addAction(menu.action(command));
    statusMenu_.addSeparator();
    statusMenu_.addAction("显示Zeva音乐", &modes, &WindowModes::reOpenWindow);
    statusMenu_.addAction(menu.action(Command::Quit));
    // The shared actions are brought up to date each time the menu is about to open.
    connect(&statusMenu_, &QMenu::aboutToShow, &menu, &AppMenu::updateMenuState);
    setContextMenu(&statusMenu_);
    setToolTip("Zeva音乐");

    connect(this, &QSystemTrayIcon::activated, &modes, [&modes](ActivationReason reason) {
        // A right click reports `Context` and opens the menu, so it must not raise the window as
        // well.
        if (reason != Context)
            modes.reOpenWindow();
    });
    show();
}
