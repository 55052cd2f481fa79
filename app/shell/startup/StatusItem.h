#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

class ZVMainWindowController;

/// The icon in the desktop's tray: a click brings the player's window back, and its menu drives playback.
class StatusItem : public QSystemTrayIcon {
public:
    explicit StatusItem(ZVMainWindowController& controller);

private:
    QMenu statusMenu_;
};
