#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

#include <QObject>

namespace zv {
class MprisService;
}

/// Connects the player to the desktop's media keys and its now-playing widget.
class ZVRemoteController : public QObject {
    Q_OBJECT

public:
    static ZVRemoteController& shareRemoteController() { return zv::shared<ZVRemoteController>(); }

    /// Offers the player to the desktop, and keeps what the desktop shows up to date from then on.
    void setupRemoteController();

Q_SIGNALS:
    /// The listener clicked the now-playing widget to see the player's window.
    void raiseRequested();

private:
    void answerCommands();
    void followPlayer();
    void scheduleUpdate();
    void updateWithMediaItem(const OnlineMediaItemPtr& song);
    void updateNowPlayingInfo();

    zv::MprisService* desktop_ = nullptr;
    zv::Latest update_;
};
