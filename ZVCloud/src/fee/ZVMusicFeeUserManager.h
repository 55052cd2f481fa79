#pragma once

#include "fee/FeeRecords.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

#include <QObject>

/// The memberships of the current user. They are fetched at each sign-in and remembered for the next start; every
/// change is announced by "zvNotificationUserVipInfoChanged". For the main thread.
class ZVMusicFeeUserManager : public QObject {
public:
    static ZVMusicFeeUserManager& shareMgr() { return zv::shared<ZVMusicFeeUserManager>(); }
    void startUp();

    // A membership whose end has passed reads as expired, even before the service has said so.
    [[nodiscard]] ZVMusicPackageInfo musicPackageInfo() const;
    [[nodiscard]] ZVMembershipInfo superVipInfo() const;
    [[nodiscard]] ZVMembershipInfo vipInfo() const;

    /// The image name of the badge for these states; empty for none.
    [[nodiscard]] static QString getRightCircularIconByMusicPackgeState(RightState package, RightState superVip,
                                                                        RightState vip);
    /// The badge that the current user wears, counting single purchases too; empty for none.
    [[nodiscard]] QString badgeImageName() const;

    /// Asks the service again.
    void refresh();

private:
    void followUser();
    void setRights(const ZVUserRights& rights);

    qint64 userId_ = 0;
    ZVUserRights rights_;
    zv::Latest queries_;
};
