/*
 * Decides whether the rules of paid music apply, and keeps the service's time as an offset to the
 * local clock.
 */
#include "fee/ZVMusicFeeConfig.h"

#include "comm/config/CServerConfig.h"
#include "fee/ZVMusicFeeVipConfig.h"
#include "platform/Clock.h"
#include "user/CUserInfoManager.h"

namespace {

constexpr qint64 kShortestFlagLife = 3600;

} // namespace

bool ZVMusicFeeConfig::isMusicFeeOn()
{
    if (wasOn_)
        return true;
    const CServerConfig& server = CServerConfig::GetInstance();
    if (ZVMusicFeeVipConfig::defaultVipConfig().isOpen() && server.IsVipTurnOn() && !server.IsMacAppStoreReview())
        wasOn_ = true;
    return wasOn_;
}

qint64 ZVMusicFeeConfig::currentTimeStamp() const
{
    return zv::Clock::secondsSinceEpoch() + serverTimeOffset_;
}

void ZVMusicFeeConfig::setServerTime(qint64 seconds)
{
    // Keeping the difference lets the time run on between replies: 1000 told at local 990 stores
    // 10, so local 1050 reads as 1060.
    serverTimeOffset_ = seconds - zv::Clock::secondsSinceEpoch();
}

qint64 ZVMusicFeeConfig::musicFeeFlagOverDueTime() const
{
    // A configured 600 becomes 3600, while 7200 stays.
    return std::max(CServerConfig::GetInstance().GetMusicFeeFlagOverDueTime(), kShortestFlagLife);
}

bool ZVMusicFeeConfig::isVirtualAccount()
{
    return CUserInfoManager::Instance().GetSessionId() == 0;
}
