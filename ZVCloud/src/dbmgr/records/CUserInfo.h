#pragma once

#include "dbmgr/records/Vip.h"

namespace zvsync {

enum class LoginStatus : int {
    None = 0,
    SignedIn = 1, ///< Also while an automatic login is under way.
    Offline = 2,  ///< The automatic login could not reach the server.
};

/// How the user signs in. The numbers are stored.
enum class LoginType : int { Account = 0, Weibo = 1, QQ = 2, WeChat = 3 };

/// What a user tells others about themselves. Comes with each sign-in and is not stored.
struct UserProfile {
    QString birthday;
    qint8 constellation = 0;
    int userLevel = 0;
    QString residentCity;
    QString address;
    qint8 gender = 0;
    QString signature;

    bool operator==(const UserProfile&) const = default;
};

/// A user who has signed in on this computer. Every text is plain; ZVDBUserService decides how each is kept.
///
/// Assigning to a field changes this record only. The setters, when told to `store` and the record has a uid, also
/// write that one value to the stored user.
struct CUserInfo {
    LoginStatus status = LoginStatus::None; ///< Not stored.
    QString uid;
    QString sid; ///< Session id.
    Vip vip;
    QString name;
    QString pwd;
    QString photo;
    QString photo300; ///< Not stored.
    int level = 0;
    bool is_merged = false; ///< The signed-out lists were merged into this account.
    bool is_autologin = false;
    LoginType loginType = LoginType::Account;
    QString nickName;
    UserProfile profile;
    QString accessToken; ///< This and the next two come from a Weibo, QQ or WeChat sign-in.
    QString tokenExpired;
    QString openId;
    QString time; ///< Local time of the last save, as read from the stored row.

    /// "0" when there is no user.
    [[nodiscard]] QString GetUid() const;
    /// Writes the whole record, which becomes the last user. False for a record without a uid.
    bool Save() const;

    void SetSid(const QString& value, bool store);
    void SetName(const QString& value, bool store);
    void SetPwd(const QString& value, bool store);
    void SetNickName(const QString& value, bool store);
    void SetLevel(int value, bool store);
    void SetIsMerged(bool value, bool store);
    /// The large photo has no column: storing writes the small one.
    void SetPhoto300(const QString& value, bool store);
    /// Storing also makes this the last user.
    void SetAutoLogin(bool value, bool store);

    void SetVipLevel(int value, bool store);
    void SetVipStatus(int value, bool store);
    void SetVipTotal(int value, bool store);
    void SetVipRemain(int value, bool store);
    void SetMp3Balance(int value, bool store);
    void SetApeBalance(int value, bool store);
    void SetMkvBalance(int value, bool store);
    void SetMvBalance(int value, bool store);
    void SetMp3Count(int value, bool store);
    void SetApeCount(int value, bool store);
    void SetMkvCount(int value, bool store);
    void SetMvCount(int value, bool store);
    void SetVipSyncTime(qint64 value, bool store);
    void SetVipExpire(int value, bool store);
    /// A null text keeps the old date.
    void SetVipNextAvailDate(const QString& value, bool store);

    bool operator==(const CUserInfo&) const = default;
};

} // namespace zvsync
