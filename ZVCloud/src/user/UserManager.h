#pragma once

#include "comm/corehttp/ZVHttpDelegate.h"
#include "dbmgr/records/CUserInfo.h"
#include "platform/Shared.h"
#include "platform/Timer.h"
#include "user/IUserStatusEvent.h"

#include <QJsonObject>

#include <memory>
#include <mutex>
#include <optional>

namespace zvsync {

/// The current user of the core library, their automatic login and their logout.
///
/// Safe from any thread: every answer is a copy. Its lock may be taken under the playlist model's, and it takes the
/// database's. From its first use on, every request carries its user and session (RequestIdentity).
class UserManager final : private ZVHttpDelegate {
public:
    static UserManager& GetUserMgr() { return zv::shared<UserManager>(); }

    UserManager();

    /// Null changes nothing.
    void SetStatusSink(IUserStatusEvent* sink);

    /// Installs and stores a user who has just signed in. False, with nothing changed, without a session or a name.
    [[nodiscard]] bool SetUserInfo(const CUserInfo& user);
    /// Makes the last stored user the current one and starts their automatic login. False when none is stored.
    bool SetUserInfo(std::nullopt_t);
    /// Sends the current user's automatic login again. False when there is nobody to send it for.
    bool AutoLogin();
    /// The stored user keeps the automatic-login flag.
    void Logout();
    /// For the server's word that the session is invalid: logs out, then reports `event`.
    void ChangeStatus(UserEvent event);

    /// The whole record at one moment, for whoever needs a user id and a session that belong together.
    [[nodiscard]] CUserInfo GetUser() const;

    // The second argument is the answer before the first record has been made.
    LoginStatus GetStatus() const { return GetUser().status; }
    QString GetUid() const { return GetUser().GetUid(); }
    QString GetSid() const { return get(&CUserInfo::sid, "0"); }
    QString GetName() const { return get(&CUserInfo::name, "0"); }
    QString GetPwd() const { return get(&CUserInfo::pwd, "0"); }
    QString GetNickName() const { return get(&CUserInfo::nickName, "0"); }
    QString GetPhoto() const { return get(&CUserInfo::photo, "0"); }
    QString GetPhoto300() const { return get(&CUserInfo::photo300, "0"); }
    std::optional<Vip> GetVip() const { return get<std::optional<Vip>>(&CUserInfo::vip, std::nullopt); }
    int GetLevel() const { return get<int>(&CUserInfo::level, -1); }
    int GetIsMerged() const { return get<int>(&CUserInfo::is_merged, -1); }
    int GetAutoLogin() const { return get<int>(&CUserInfo::is_autologin, -1); }
    LoginType GetLoginType() const { return GetUser().loginType; }
    QString GetSignature() const { return profile().signature; }
    QString GetBirthday() const { return profile().birthday; }
    QString GetAddress() const { return profile().address; }
    qint8 GetGender() const { return profile().gender; }
    qint8 GetConstellation() const { return profile().constellation; }
    int GetUserLevel() const { return profile().userLevel; }

    // Setters do nothing while there is no user. These also write the stored row.
    void SetSid(const QString& value) { store(&CUserInfo::SetSid, value); }
    void SetPwd(const QString& value) { store(&CUserInfo::SetPwd, value); }
    void SetNickName(const QString& value) { store(&CUserInfo::SetNickName, value); }
    void SetLevel(int value) { store(&CUserInfo::SetLevel, value); }
    void SetIsMerged(bool value) { store(&CUserInfo::SetIsMerged, value); }
    void SetAutoLogin(bool value) { store(&CUserInfo::SetAutoLogin, value); }
    void SetVipLevel(int value) { store(&CUserInfo::SetVipLevel, value); }
    void SetVipStatus(int value) { store(&CUserInfo::SetVipStatus, value); }
    void SetVipTotal(int value) { store(&CUserInfo::SetVipTotal, value); }
    void SetVipRemain(int value) { store(&CUserInfo::SetVipRemain, value); }
    void SetMp3Balance(int value) { store(&CUserInfo::SetMp3Balance, value); }
    void SetApeBalance(int value) { store(&CUserInfo::SetApeBalance, value); }
    void SetMkvBalance(int value) { store(&CUserInfo::SetMkvBalance, value); }
    void SetMvBalance(int value) { store(&CUserInfo::SetMvBalance, value); }
    void SetMp3Count(int value) { store(&CUserInfo::SetMp3Count, value); }
    void SetApeCount(int value) { store(&CUserInfo::SetApeCount, value); }
    void SetMkvCount(int value) { store(&CUserInfo::SetMkvCount, value); }
    void SetMvCount(int value) { store(&CUserInfo::SetMvCount, value); }
    void SetVipSyncTime(qint64 value) { store(&CUserInfo::SetVipSyncTime, value); }
    void SetVipExpire(int value) { store(&CUserInfo::SetVipExpire, value); }
    void SetVipNextAvailDate(const QString& value) { store(&CUserInfo::SetVipNextAvailDate, value); }

    // These change the record in memory only.
    void SetPhoto(const QString& value) { set(&CUserInfo::photo, value); }
    void SetPhoto300(const QString& value) { set(&CUserInfo::photo300, value); }
    void SetSignature(const QString& value) { set(&UserProfile::signature, value); }
    void SetBirthday(const QString& value) { set(&UserProfile::birthday, value); }
    void SetAddress(const QString& value) { set(&UserProfile::address, value); }
    void SetGender(qint8 value) { set(&UserProfile::gender, value); }
    void SetConstellation(qint8 value) { set(&UserProfile::constellation, value); }
    void SetUserLevel(int value) { set(&UserProfile::userLevel, value); }

private:
    bool OnHttpData(CHttpTask& task, const QByteArray& chunk, qint64 contentLength) override;
    void OnHttpFail(CHttpTask& task, const QString& errorText) override;
    void OnHttpComplete(CHttpTask& task) override;

    // These expect the lock to be held.
    void sendAutoLogin();
    void dropAutoLogin();
    void goOffline();
    void ParseAutoLoginReply(const QJsonObject& reply);
    void forgetUser();
    void NotifyStatus(UserEvent event);
    void notifyAutoLoginFail(const QString& message);
    void SaveUserInfo();
    bool hasUser() const { return user_ && user_->status != LoginStatus::None; }

    UserProfile profile() const
    {
        return get<UserProfile>(&CUserInfo::profile, {.constellation = -1, .userLevel = -1});
    }

    template <class Answer = QString, class Field>
    Answer get(Field CUserInfo::*field, std::type_identity_t<Answer> withoutRecord) const
    {
        const std::scoped_lock lock(mutex_);
        return user_ ? Answer(*user_.*field) : withoutRecord;
    }

    template <class Value>
    void store(void (CUserInfo::*setter)(Value, bool), std::type_identity_t<Value> value)
    {
        const std::scoped_lock lock(mutex_);
        if (hasUser())
            (*user_.*setter)(value, true);
    }

    template <class Record, class Value>
    void set(Value Record::*field, const Value& value)
    {
        const std::scoped_lock lock(mutex_);
        if (!hasUser())
            return;
        if constexpr (std::is_same_v<Record, UserProfile>)
            user_->profile.*field = value;
        else
            *user_.*field = value;
    }

    mutable std::recursive_mutex mutex_;
    std::optional<CUserInfo> user_;
    IUserStatusEvent* sink_ = nullptr;
    /// The current user's automatic login while it runs. What any other task reports is stale.
    std::shared_ptr<CHttpTask> autoLogin_;
    QByteArray reply_;
    zv::Timer patience_;
};

} // namespace zvsync
