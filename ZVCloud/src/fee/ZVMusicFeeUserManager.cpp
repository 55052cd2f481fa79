/*
 * Holds the memberships of the current user and derives their present state and the badge from
 * them. A change of user loads the remembered reply, then the service is asked; both sources pass
 * through the same parser and setRights, which announces a difference. The stored rights stay as
 * the service gave them, and the getters apply the clock at each reading.
 */
#include "fee/ZVMusicFeeUserManager.h"

#include "fee/FeeFiles.h"
#include "fee/FeeReplies.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeNetDataSource.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

namespace {

constexpr char kSubject[] = "vip";

// Works on a copy and changes only an active membership whose end has come. With an end of 1000 it
// is active at 999 and expired at 1000; an end of 0 or less never expires here.
template <class Membership>
Membership asOfNow(Membership membership)
{
    const bool hasEnded =
        membership.endTime > 0 && membership.endTime <= ZVMusicFeeConfig::shareConfig().currentTimeStamp();
    if (membership.state == RightState::Active && hasEnded)
        membership.state = RightState::Expired;
    return membership;
}

} // namespace

void ZVMusicFeeUserManager::startUp()
{
    zv::notifications::observe(zvNotificationFreshUserInfo, this, [this] { followUser(); });
    followUser();
}

ZVMusicPackageInfo ZVMusicFeeUserManager::musicPackageInfo() const
{
    return asOfNow(rights_.musicPackage);
}

ZVMembershipInfo ZVMusicFeeUserManager::superVipInfo() const
{
    return asOfNow(rights_.superVip);
}

ZVMembershipInfo ZVMusicFeeUserManager::vipInfo() const
{
    return asOfNow(rights_.vip);
}

QString ZVMusicFeeUserManager::getRightCircularIconByMusicPackgeState(RightState package, RightState superVip,
                                                                      RightState vip)
{
    // The order is the rule, as the first match wins. Active states come before expired ones, so
    // an expired super VIP with an active package shows "user_package". An expired plain VIP alone
    // matches nothing and gives an empty name.
    const std::pair<bool, const char*> rules[] = {
        {superVip == RightState::Active, "user_vip"},
        {package == RightState::Active, "user_package"},
        {vip == RightState::Active, "vip16"},
        {superVip == RightState::Expired, "user_vip_grey"},
        {package == RightState::Expired, "user_package_grey"},
    };
    for (const auto& [applies, image] : rules) {
        if (applies)
            return image;
    }
    return {};
}

QString ZVMusicFeeUserManager::badgeImageName() const
{
    if (!ZVMusicFeeConfig::shareConfig().isMusicFeeOn())
        return {};
    const ZVMusicPackageInfo package = musicPackageInfo();
    // An account without a session has no memberships of its own to show, only what it bought.
    const QString badge =
        ZVMusicFeeConfig::isVirtualAccount()
            ? QString()
            : getRightCircularIconByMusicPackgeState(package.state, superVipInfo().state, vipInfo().state);
    // The grey badge stands in only when the memberships give none and a song or album was bought;
    // a badge already found is kept.
    return badge.isEmpty() && (package.biedSong || package.biedAlbum) ? "user_vip_grey" : badge;
}

void ZVMusicFeeUserManager::refresh()
{
    if (userId_ == 0)
        return;
    const auto take = [this](const ZVMusicFeeNetDataSource::Reply& reply) {
        if (!reply)
            return;
        // The whole reply is remembered rather than the parsed rights, so that followUser can read
        // it back through rightsOf.
        zv::pay::remember(kSubject, userId_, reply->toVariantMap());
        setRights(zv::pay::rightsOf(*reply));
    };
    ZVMusicFeeNetDataSource::shareIns().startQueryUserRights({this, queries_.only(take)}, userId_,
                                                             CUserInfoManager::Instance().GetSessionId());
}

void ZVMusicFeeUserManager::followUser()
{
    const qint64 userId = CUserInfoManager::Instance().GetUserId();
    // The query about the former user is cancelled before the new rights are set, or its late
    // answer could replace them.
    if (std::exchange(userId_, userId) != userId) {
        queries_.cancel();
        setRights(zv::pay::rightsOf(QJsonObject::fromVariantMap(zv::pay::recall(kSubject, userId).toMap())));
    }
    // This runs for an unchanged user too, so each notification brings a new query.
    refresh();
}

// Equal rights announce nothing, so an answer that only confirms the remembered rights stays
// silent.
void ZVMusicFeeUserManager::setRights(const ZVUserRights& rights)
{
    // Later, because the first question about the rights may be what brings them in, from inside a paint.
    if (std::exchange(rights_, rights) != rights)
        zv::postToMain(this, [] { zv::notifications::post(zvNotificationUserVipInfoChanged); });
}
