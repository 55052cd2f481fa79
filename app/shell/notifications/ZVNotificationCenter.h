#pragma once

#include "platform/Shared.h"
#include "platform/desktop/DesktopNotifier.h"

/// Announces each change of song on the desktop while the listener is elsewhere, with a button that skips it.
class ZVNotificationCenter : public QObject {
    Q_OBJECT

public:
    static ZVNotificationCenter& shareNotificationCenter() { return zv::shared<ZVNotificationCenter>(); }

    ZVNotificationCenter();

    void pushUserNotification();

Q_SIGNALS:
    /// The listener clicked the banner itself.
    void activateApplication();

private:
    zv::DesktopNotifier notifier_;
};
