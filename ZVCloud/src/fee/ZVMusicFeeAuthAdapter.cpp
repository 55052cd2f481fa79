#include "fee/ZVMusicFeeAuthAdapter.h"

#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"
#include "fee/ZVMusicFeeBoughtRidsSource.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeUserManager.h"
#include "user/CUserInfoManager.h"

namespace {

bool hasPackageFor(const MediaItemInfo& song)
{
    return song.isInMusicPackage() && ZVMusicFeeUserManager::shareMgr().musicPackageInfo().state == RightState::Active;
}

bool hasBought(const MediaItemInfo& song)
{
    const qint64 userId = CUserInfoManager::Instance().GetUserId();
    // Flags are also kept under user "0" when signed out, and this return keeps them from counting
    // as a purchase.
    if (userId == 0)
        return false;
    if (ZVMusicFeeBoughtRidsSource::shareIns().contains(song.persistentId))
        return true;
    // A purchase of the last hour is known only from a query about the song itself.
    const auto flag =
        zvsync::ZVDaoMusicFeeFlagService::GetInstance().GetFeeFlagOfUser(QString::number(userId), song.persistentId);
    return flag && flag->bought != 0;
}

} // namespace

bool ZVMusicFeeAuthAdapter::currentUserHasAuth(const MediaItemInfo& song, MusicRight right, AudioQuality quality)
{
    return isFree(song, right, quality) || hasPackageFor(song) || hasBought(song);
}

bool ZVMusicFeeAuthAdapter::isFree(const MediaItemInfo& song, MusicRight right, AudioQuality quality)
{
    // With flags 16 and a quality of value 1, downloading is paid (16 >> 4 & 1 is 1) but playing
    // is not (16 & 1 is 0).
    return !zv::pay::isPaid(song.chargeStatus, right, quality) || !ZVMusicFeeConfig::shareConfig().isMusicFeeOn();
}
