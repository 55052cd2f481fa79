#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoUserInfo.h"

namespace zvsync {

/// Everyone who has signed in on this computer. Records and uids are plain on this side: the service keeps user id and
/// name as Base64 in "userInfo", and session id, password and tokens in the secret store.
///
/// A setter for a uid that is not stored succeeds and changes nothing.
class ZVDBUserService : public ZVDBService {
public:
    static ZVDBUserService& GetInstance();

    /// Moves to the secret store what earlier versions left in the table.
    void startUp();

    /// Adds or rewrites the user, who becomes the last one.
    bool SaveUserInfo(const CUserInfo& user);
    /// The same for a user who is stored already.
    bool UpdateUserInfo(const CUserInfo& user);
    bool DeleteUserInfo(const QString& uid);

    [[nodiscard]] std::optional<CUserInfo> GetUserInfo(const QString& uid) const;
    /// The user of the latest save or change of automatic login.
    [[nodiscard]] std::optional<CUserInfo> GetLastUserInfo() const;
    [[nodiscard]] std::optional<CUserInfo> GetLastUserInfoOfType(LoginType type) const;
    [[nodiscard]] bool HasUserInfo(const QString& uid) const;
    [[nodiscard]] bool IsMerged(const QString& uid) const;
    [[nodiscard]] bool IsAutoLogin(const QString& uid) const;
    [[nodiscard]] bool HasAutoLoginUser() const;

    /// Also makes this the last user.
    bool SetAutoLogin(const QString& uid, bool flag);
    bool SetSid(const QString& uid, const QString& sid);
    bool SetPwd(const QString& uid, const QString& pwd);
    bool SetName(const QString& uid, const QString& name);
    bool SetNickName(const QString& uid, const QString& nickName) { return set(uid, "nick_name", nickName); }
    bool SetPhoto(const QString& uid, const QString& photo) { return set(uid, "photo", photo); }
    bool SetLevel(const QString& uid, int level) { return set(uid, "level", level); }
    bool SetMerged(const QString& uid, bool merged) { return set(uid, "is_merged", merged); }

    bool SetVipLevelAndStatus(const QString& uid, int level, int status);
    bool SetVipLevel(const QString& uid, int level) { return set(uid, "vip_level", level); }
    bool SetVipStatus(const QString& uid, int status) { return set(uid, "vip_status", status); }
    bool SetVipTotal(const QString& uid, int total) { return set(uid, "vip_total", total); }
    bool SetVipRemain(const QString& uid, int remain) { return set(uid, "vip_remain", remain); }
    bool SetVipExpire(const QString& uid, int expire) { return set(uid, "vip_expire", expire); }
    bool SetVipNextAvailDate(const QString& uid, const QString& date) { return set(uid, "vip_next_avail_date", date); }
    bool SetVipMp3Balance(const QString& uid, int balance) { return set(uid, "vip_mp3_balance", balance); }
    bool SetVipApeBalance(const QString& uid, int balance) { return set(uid, "vip_ape_balance", balance); }
    bool SetVipMkvBalance(const QString& uid, int balance) { return set(uid, "vip_mkv_balance", balance); }
    bool SetVipMvBalance(const QString& uid, int balance) { return set(uid, "vip_mv_balance", balance); }
    bool SetVipMp3Count(const QString& uid, int count) { return set(uid, "vip_mp3_count", count); }
    bool SetVipApeCount(const QString& uid, int count) { return set(uid, "vip_ape_count", count); }
    bool SetVipMkvCount(const QString& uid, int count) { return set(uid, "vip_mkv_count", count); }
    bool SetVipMvCount(const QString& uid, int count) { return set(uid, "vip_mv_count", count); }
    bool SetVipSyncTime(const QString& uid, qint64 time) { return set(uid, "vip_sync_time", time); }

private:
    [[nodiscard]] Locked<ZVDaoUserInfo> users() const { return table<ZVDaoUserInfo>(); }
    bool set(const QString& uid, const char* column, const zv::sqlite::Value& value);
    bool setSecret(const QString& uid, const char* column, QString CUserInfo::*field, const QString& value);
};

} // namespace zvsync
