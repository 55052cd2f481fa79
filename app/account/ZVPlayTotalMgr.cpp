#include "app/account/ZVPlayTotalMgr.h"

#include "app/foundation/NotificationNames.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/source/ZVBaseRecommandManager.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/request/QueryText.h"
#include "platform/Notifications.h"
#include "user/AccountProtocol.h"
#include "user/CUserInfoManager.h"

namespace {

constexpr std::chrono::seconds kFirstCheckDelay{3};

} // namespace

ZVPlayTotalMgr::ZVPlayTotalMgr()
{
    switchToUser(CUserInfoManager::Instance().GetUserId());
    zv::notifications::observe(zvNotificationFreshUserInfo, this, [this] { onUserLoginStateChanged(); });
    zv::Timer::after(kFirstCheckDelay, this, [this] { onUserLoginStateChanged(); });
}

void ZVPlayTotalMgr::currentUser_increasePlayTotal()
{
    if (!hasServerTotal_)
        return;
    ZVXKDBManager::sharedZVXKDBManager().ek2v_save_playtotal(++total_, userId_);
    zv::postToMain(this, [] { zv::notifications::post(ZVPlayTotalChangeNotification); });
}

void ZVPlayTotalMgr::onUserLoginStateChanged()
{
    const CUserInfoManager& user = CUserInfoManager::Instance();
    // The first look at a user is made when the manager is created. An offline user's account service gave the
    // automatic login no answer, so the total is asked for once the user is signed in.
    if (user.GetUserId() != userId_)
        switchToUser(user.GetUserId());
    else if (!user.IsLogin())
        return;

    if (hasServerTotal_)
        zv::notifications::post(ZVPlayTotalChangeNotification);
    else if (userId_ > 0)
        getPlayTotalFromNetWorkWithUid(userId_, user.GetSessionId());
}

void ZVPlayTotalMgr::switchToUser(qint64 userId)
{
    request_.cancelRequest();
    userId_ = userId;
    hasServerTotal_ = false;
    total_ = userId > 0 ? ZVXKDBManager::sharedZVXKDBManager().ek2v_playtotal_forUser(userId) : 0;
}

void ZVPlayTotalMgr::getPlayTotalFromNetWorkWithUid(qint64 userId, qint64 sessionId)
{
    const CAppInfo& app = CAppInfo::GetInstance();
    const QString query =
        zv::formatQuery("?uid=%1&sid=%2&from=mac&dev_id=%3&dev_name=mac&devType=%4&devResolution=%5&version=%6&src=%7",
                        userId, sessionId, ZVBaseRecommandManager::instance().curRecommendId(), app.GetDeviceModel(),
                        app.GetScreenSizeString(), app.GetVersionString(), app.GetInstallSource());
    const auto onReply = [this](const JsonDictionaryReply& reply) {
        if (reply.isUsable() && intValueForKey(*reply.json, "status") == zv::account::kStatusDone)
            takeServerTotal(longLongValueForKey(*reply.json, "playCount"));
    };
    request_.startRequestSpecialUrlJsonDictionary(zv::account::addressOf("play/count") + query,
                                                  {.cipherMode = CipherMode::EncipherQuery | CipherMode::EncipherReply},
                                                  {this, onReply});
}

void ZVPlayTotalMgr::takeServerTotal(qint64 count)
{
    hasServerTotal_ = true;
    if (total_ < count) {
        total_ = count;
        ZVXKDBManager::sharedZVXKDBManager().ek2v_save_playtotal(total_, userId_);
    }
    zv::notifications::post(ZVPlayTotalChangeNotification);
}
