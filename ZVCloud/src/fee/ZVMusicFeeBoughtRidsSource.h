#pragma once

#include "platform/Latest.h"
#include "platform/Shared.h"
#include "platform/Timer.h"

#include <QObject>
#include <QSet>

/// The ids of the songs that the current user has bought, remembered for the next start. For the main thread.
class ZVMusicFeeBoughtRidsSource : public QObject {
public:
    static ZVMusicFeeBoughtRidsSource& shareIns() { return zv::shared<ZVMusicFeeBoughtRidsSource>(); }
    void startUp();

    /// From now on the service is asked at each sign-in, and hourly while there is a user. What it adds or takes away
    /// is announced by "zvNotificationUserVipInfoChanged".
    void startManageSource();

    [[nodiscard]] bool contains(qint64 songId) const { return ids_.contains(songId); }

private:
    void followUser();
    void refresh();

    bool isManaged_ = false;
    qint64 userId_ = 0;
    QSet<qint64> ids_;
    zv::Latest queries_;
    zv::Timer hourly_;
};
