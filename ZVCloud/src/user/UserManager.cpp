#include "user/UserManager.h"

#include "comm/corehttp/CHttpTask.h"
#include "comm/request/ReplyLimits.h"
#include "comm/request/RequestIdentity.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "user/AccountProtocol.h"

namespace zvsync {
namespace {

constexpr int kConnectSeconds = 15;
/// The core's client limits only connecting, and the window shows a spinner until the automatic login ends.
constexpr std::chrono::seconds kAutoLoginPatience{2 * kConnectSeconds};

std::shared_ptr<CHttpTask> taskFor(const QString& address, ZVHttpDelegate* delegate)
{
    const auto request = CHttpRequest::Create(address);
    request->SetLargestReply(zv::limits::kAccountReply);
    auto task = CHttpTask::Create(request, delegate);
    task->SetConnectTimeout(kConnectSeconds);
    return task;
}

bool canSignIn(const CUserInfo& user)
{
    return !user.sid.isEmpty() && !user.name.isEmpty();
}

/// The server tells the allowances; only this computer knows how much of them it has used.
void deductUsedDownloads(Vip& vip, const Vip& stored)
{
    constexpr std::pair<int Vip::*, int Vip::*> kKinds[] = {
        {&Vip::mp3_balance, &Vip::mp3_count},
        {&Vip::ape_balance, &Vip::ape_count},
        {&Vip::mkv_balance, &Vip::mkv_count},
        {&Vip::mv_balance, &Vip::mv_count},
    };
    for (const auto& [balance, used] : kKinds) {
        vip.*used = stored.*used;
        vip.*balance -= stored.*used;
    }
}

} // namespace

UserManager::UserManager()
{
    RequestIdentity& identity = RequestIdentity::shared();
    identity.setSource(RequestIdentity::Field::UserId, [] { return GetUserMgr().GetUid(); });
    identity.setSource(RequestIdentity::Field::SessionId, [] { return GetUserMgr().GetSid(); });
}

void UserManager::SetStatusSink(IUserStatusEvent* sink)
{
    const std::scoped_lock lock(mutex_);
    if (sink)
        sink_ = sink;
}

bool UserManager::SetUserInfo(const CUserInfo& user)
{
    const std::scoped_lock lock(mutex_);
    if (!canSignIn(user))
        return false;
    if (user.status == LoginStatus::None) {
        forgetUser();
        return true;
    }

    dropAutoLogin();
    const CUserInfo stored = ZVDBUserService::GetInstance().GetUserInfo(user.uid).value_or(CUserInfo());
    user_ = user;
    user_->is_merged = stored.is_merged;
    deductUsedDownloads(user_->vip, stored.vip);
    SaveUserInfo();
    NotifyStatus(user.status == LoginStatus::SignedIn ? UserEvent::SignedIn : UserEvent::Offline);
    return true;
}

bool UserManager::SetUserInfo(std::nullopt_t)
{
    const std::scoped_lock lock(mutex_);
    user_ = ZVDBUserService::GetInstance().GetLastUserInfo();
    if (!user_) {
        forgetUser();
        return false;
    }
    user_->status = LoginStatus::SignedIn;
    NotifyStatus(UserEvent::AutoLoginStarted);
    sendAutoLogin();
    return true;
}

bool UserManager::AutoLogin()
{
    const std::scoped_lock lock(mutex_);
    if (!user_ || !canSignIn(*user_))
        return false;
    user_->status = LoginStatus::SignedIn;
    sendAutoLogin();
    return true;
}

void UserManager::Logout()
{
    const std::scoped_lock lock(mutex_);
    if (!hasUser())
        return;
    const auto logout = user_->sid.isEmpty() ? nullptr : taskFor(zv::account::logoutAddress(*user_), nullptr);
    // The logout ends the session; kept, it would sign the listener in again at the next start.
    user_->sid.clear();
    SaveUserInfo();
    if (logout)
        logout->StartAsync();
    forgetUser();
}

void UserManager::ChangeStatus(UserEvent event)
{
    const std::scoped_lock lock(mutex_);
    if (!hasUser())
        return;
    Logout();
    NotifyStatus(event);
}

CUserInfo UserManager::GetUser() const
{
    const std::scoped_lock lock(mutex_);
    return user_.value_or(CUserInfo());
}

bool UserManager::OnHttpData(CHttpTask& task, const QByteArray& chunk, qint64)
{
    const std::scoped_lock lock(mutex_);
    if (&task != autoLogin_.get())
        return false;
    reply_ += chunk;
    return true;
}

void UserManager::OnHttpFail(CHttpTask& task, const QString&)
{
    const std::scoped_lock lock(mutex_);
    if (&task == autoLogin_.get())
        goOffline();
}

void UserManager::OnHttpComplete(CHttpTask& task)
{
    const std::scoped_lock lock(mutex_);
    if (&task != autoLogin_.get())
        return;
    const std::optional<QJsonObject> reply = zv::account::readReply(reply_);
    dropAutoLogin();
    if (reply)
        ParseAutoLoginReply(*reply);
    else
        notifyAutoLoginFail({});
}

void UserManager::sendAutoLogin()
{
    dropAutoLogin();
    autoLogin_ = taskFor(zv::account::autoLoginAddress(*user_), this);
    patience_.startOnce(kAutoLoginPatience, [this, task = autoLogin_] { OnHttpFail(*task, {}); });
    if (!autoLogin_->StartAsync())
        goOffline();
}

void UserManager::dropAutoLogin()
{
    if (const auto task = std::exchange(autoLogin_, nullptr))
        task->Cancel();
    patience_.stop();
    reply_.clear();
}

void UserManager::goOffline()
{
    dropAutoLogin();
    notifyAutoLoginFail({});
    NotifyStatus(UserEvent::AutoLoginRequestFailed);
    if (!ZVDBUserService::GetInstance().HasUserInfo(user_->uid))
        return forgetUser();
    user_->status = LoginStatus::Offline;
    NotifyStatus(UserEvent::Offline);
}

void UserManager::ParseAutoLoginReply(const QJsonObject& reply)
{
    const bool refused = reply["result"] == "fail";
    if (refused || reply["ret"] != "succ") {
        if (refused) // the next start would only be refused again
            user_->SetSid({}, true);
        forgetUser();
        return notifyAutoLoginFail(refused ? reply["msg"].toString() : QString());
    }

    zv::account::applyAutoLoginReply(reply, *user_);
    if (!reply["userInfo"].isObject()) {
        // The session and the allowances that came with it are the server's and stay; the profile did not come.
        SaveUserInfo();
        return notifyAutoLoginFail({});
    }
    user_->vip.vip_sync_time = zv::Clock::secondsSinceEpoch();
    SaveUserInfo();
    if (sink_)
        sink_->OnAutoLoginFinish();
    NotifyStatus(UserEvent::SignedIn);
}

void UserManager::forgetUser()
{
    dropAutoLogin();
    user_.emplace();
    NotifyStatus(UserEvent::NoUser);
}

void UserManager::NotifyStatus(UserEvent event)
{
    if (sink_)
        sink_->OnUserStatusChanged(event);
}

void UserManager::notifyAutoLoginFail(const QString& message)
{
    if (sink_)
        sink_->OnAutoLoginFail(message);
}

void UserManager::SaveUserInfo()
{
    if (!user_->Save())
        qWarning("the user could not be stored, and will have to sign in again at the next start");
}

} // namespace zvsync
