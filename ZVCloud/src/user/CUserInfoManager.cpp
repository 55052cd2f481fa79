#include "user/CUserInfoManager.h"

#include "comm/statistics/LegacyLog.h"
#include "comm/text/StringHelpers.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "platform/Dispatch.h"
#include "platform/Notifications.h"

using zvsync::UserEvent;

namespace {

qint64 idNumber(const QString& text)
{
    return text.startsWith('0') ? 0 : zv::leadingInteger(text);
}

} // namespace

CUserInfoManager::CUserInfoManager() : core_(zvsync::UserManager::GetUserMgr())
{
    core_.SetStatusSink(this);
}

qint64 CUserInfoManager::GetUserId() const
{
    return idNumber(GetUidString());
}

qint64 CUserInfoManager::GetSessionId() const
{
    return idNumber(GetSessionIdString());
}

QString CUserInfoManager::GetDisplayName() const
{
    const zvsync::CUserInfo user = core_.GetUser();
    return user.nickName.isEmpty() ? user.name : user.nickName;
}

std::optional<CUserInfoManager::LastLogin> CUserInfoManager::ReadLastLogin() const
{
    const auto user = zvsync::ZVDBUserService::GetInstance().GetLastUserInfoOfType(zvsync::LoginType::Account);
    if (!user || user->name.isEmpty())
        return std::nullopt;
    return LastLogin{user->name, user->pwd};
}

bool CUserInfoManager::SetUserInfo(const zvsync::CUserInfo& user)
{
    return core_.SetUserInfo(user);
}

void CUserInfoManager::Logout()
{
    if (GetStatus() == zvsync::LoginStatus::None)
        return;
    LogCloudLogout(GetUidString());
    Q_EMIT syncCancelRequested();
    Q_EMIT syncStopRequested();
    core_.Logout();
}

bool CUserInfoManager::TryAutoLogin()
{
    const auto user = zvsync::ZVDBUserService::GetInstance().GetLastUserInfo();
    return user && user->is_autologin && !user->sid.isEmpty() && core_.SetUserInfo(std::nullopt);
}

void CUserInfoManager::OnAutoLoginFail(const QString& message)
{
    zv::postToMain(this, [message] { zv::notifications::post(zvNotificationAutologinDidFail, message); });
}

void CUserInfoManager::OnAutoLoginFinish()
{
    zv::postToMain(this, [] { zv::notifications::post(zvNotificationAutologinDidFinish); });
}

void CUserInfoManager::OnUserStatusChanged(UserEvent event)
{
    zv::postToMain(this, [this, event, uid = GetUidString()] { handleStatus(event, uid); });
}

void CUserInfoManager::handleStatus(UserEvent event, const QString& uid)
{
    Q_EMIT syncCancelRequested();
    zv::notifications::post(zvNotificationFreshUserInfo);
    switch (event) {
    case UserEvent::SessionInvalid:
        LogCloudKickout(uid);
        [[fallthrough]];
    case UserEvent::NoUser:
        loadedUid_.clear();
        Q_EMIT userResetRequested();
        break;
    case UserEvent::SignedIn:
        zv::notifications::post(zvNotificationNeedMerge);
        // Not only after a sign-out: while one user is offline, another may sign in, and must not get their lists.
        if (uid != loadedUid_)
            loadLists(uid);
        Q_EMIT syncStartRequested();
        break;
    case UserEvent::AutoLoginStarted:
        loadLists(uid);
        break;
    case UserEvent::Offline:
        LogCloudOffline(uid);
        break;
    case UserEvent::AutoLoginRequestFailed:
        break;
    }
    zv::notifications::post(zvNotificationLoginStateChanged, int(event));
}

void CUserInfoManager::loadLists(const QString& uid)
{
    loadedUid_ = uid;
    Q_EMIT userLoadRequested(uid);
}
