#include "dbmgr/ZVDao/ZVDaoUserInfo.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CUserInfo> kUsers("userInfo",
                                          {{"uid", &CUserInfo::uid},
                                           {"sid", &CUserInfo::sid},
                                           {"name", &CUserInfo::name},
                                           {"pwd", &CUserInfo::pwd},
                                           {"nick_name", &CUserInfo::nickName},
                                           {"photo", &CUserInfo::photo},
                                           {"level", &CUserInfo::level},
                                           {"vip_level", &CUserInfo::vip, &Vip::vip_level},
                                           {"vip_status", &CUserInfo::vip, &Vip::vip_status},
                                           {"vip_total", &CUserInfo::vip, &Vip::vip_total},
                                           {"vip_remain", &CUserInfo::vip, &Vip::vip_remain},
                                           {"vip_expire", &CUserInfo::vip, &Vip::vip_expire},
                                           {"vip_next_avail_date", &CUserInfo::vip, &Vip::vip_next_avail_date},
                                           {"vip_mp3_balance", &CUserInfo::vip, &Vip::mp3_balance},
                                           {"vip_ape_balance", &CUserInfo::vip, &Vip::ape_balance},
                                           {"vip_mkv_balance", &CUserInfo::vip, &Vip::mkv_balance},
                                           {"vip_mv_balance", &CUserInfo::vip, &Vip::mv_balance},
                                           {"vip_mp3_count", &CUserInfo::vip, &Vip::mp3_count},
                                           {"vip_ape_count", &CUserInfo::vip, &Vip::ape_count},
                                           {"vip_mkv_count", &CUserInfo::vip, &Vip::mkv_count},
                                           {"vip_mv_count", &CUserInfo::vip, &Vip::mv_count},
                                           {"vip_sync_time", &CUserInfo::vip, &Vip::vip_sync_time},
                                           {"type", &CUserInfo::loginType},
                                           {"is_merged", &CUserInfo::is_merged},
                                           {"is_autologin", &CUserInfo::is_autologin},
                                           {"time", &CUserInfo::time},
                                           {"access_token", &CUserInfo::accessToken},
                                           {"token_expired", &CUserInfo::tokenExpired},
                                           {"open_id", &CUserInfo::openId}});

// Times are whole seconds; within one, the row saved last has the highest rowid.
const std::string kNewest = " ORDER BY time DESC, rowid DESC LIMIT 1";

} // namespace

bool ZVDaoUserInfo::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS userInfo (uid TEXT PRIMARY KEY, sid TEXT DEFAULT NULL, name TEXT NOT NULL, "
        "pwd TEXT DEFAULT NULL, nick_name TEXT DEFAULT NULL, photo TEXT DEFAULT NULL, level INTEGER, "
        "vip_level INTEGER, vip_status INTEGER, vip_total INTEGER, vip_remain INTEGER, vip_expire INTEGER, "
        "vip_next_avail_date TEXT, vip_mp3_balance INTEGER, vip_ape_balance INTEGER, vip_mkv_balance INTEGER, "
        "vip_mv_balance INTEGER, vip_mp3_count INTEGER, vip_ape_count INTEGER, vip_mkv_count INTEGER, "
        "vip_mv_count INTEGER, vip_sync_time INTEGER, type INTEGER, is_merged INTEGER, is_autologin INTEGER, "
        "time TIMESTAMP,access_token TEXT,token_expired TEXT,open_id TEXT);");
}

bool ZVDaoUserInfo::Save(const CUserInfo& user) const
{
    return db_.replace(kUsers, user);
}

bool ZVDaoUserInfo::Update(const CUserInfo& user) const
{
    return db_.update(kUsers, user);
}

bool ZVDaoUserInfo::Delete(const QString& uid) const
{
    return db_.run("DELETE FROM userInfo WHERE uid = ?", uid);
}

bool ZVDaoUserInfo::SetColumn(const QString& uid, const char* column, const zv::sqlite::Value& value) const
{
    return db_.run(std::string("UPDATE userInfo SET ") + column + " = ? WHERE uid = ?", value, uid);
}

bool ZVDaoUserInfo::SetAutoLogin(const QString& uid, bool flag, const QString& time) const
{
    return db_.run("UPDATE userInfo SET is_autologin = ?, time = ? WHERE uid = ?", flag, time, uid);
}

bool ZVDaoUserInfo::ClearSecrets(const QString& uid) const
{
    // Until a checkpoint the old page, secrets and all, would stay in the main file.
    return db_.run("UPDATE userInfo SET sid = '', pwd = '', access_token = '', token_expired = '', open_id = '' WHERE "
                   "uid = ?",
                   uid) &&
           db_.run("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::optional<CUserInfo> ZVDaoUserInfo::Get(const QString& uid) const
{
    return db_.row(kUsers, kUsers.select() + " WHERE uid = ?", uid);
}

std::optional<CUserInfo> ZVDaoUserInfo::GetLast() const
{
    return db_.row(kUsers, kUsers.select() + kNewest);
}

std::optional<CUserInfo> ZVDaoUserInfo::GetLastOfType(LoginType type) const
{
    return db_.row(kUsers, kUsers.select() + " WHERE type = ?" + kNewest, type);
}

Rows<CUserInfo> ZVDaoUserInfo::GetUsersWithSecrets() const
{
    return db_.rows(kUsers,
                    kUsers.select() +
                        " WHERE sid != '' OR pwd != '' OR access_token != '' OR token_expired != '' OR open_id != ''");
}

bool ZVDaoUserInfo::Has(const QString& uid) const
{
    return db_.exists("SELECT 1 FROM userInfo WHERE uid = ?", uid);
}

bool ZVDaoUserInfo::IsMerged(const QString& uid) const
{
    return db_.exists("SELECT 1 FROM userInfo WHERE uid = ? AND is_merged = 1", uid);
}

bool ZVDaoUserInfo::IsAutoLogin(const QString& uid) const
{
    return db_.exists("SELECT 1 FROM userInfo WHERE uid = ? AND is_autologin > 0", uid);
}

bool ZVDaoUserInfo::HasAutoLoginUser() const
{
    return db_.exists("SELECT 1 FROM userInfo WHERE is_autologin = 1");
}

} // namespace zvsync
