/*
 * Changes a user record in memory and, on request, passes the same change on to the one
 * ZVDBUserService. A setter assigns its field first and then goes through `storeIf`, which uses
 * the record's `uid` as the key, so the uid has to be in place before anything can be stored.
 * `Save` hands over the whole record instead, for use when many fields have changed.
 */
#include "dbmgr/records/CUserInfo.h"

#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "dbmgr/records/CPlayListInfo.h"

namespace zvsync {
namespace {

using Service = ZVDBUserService;

// `setter` is a pointer to a member of the service, and T is deduced from the value alone, so the
// setter's own parameter type may differ as long as the value converts to it. With an empty uid
// nothing is written: SetLevel(5, true) on such a record only sets `level` to 5. Whatever the
// service's setter returns is dropped, so callers learn nothing about the write.
template <class Setter, class T>
void storeIf(bool store, const QString& uid, Setter setter, const T& value)
{
    if (store && !uid.isEmpty())
        (Service::GetInstance().*setter)(uid, value);
}

} // namespace

// Meant for reading: `Save` and `storeIf` test the raw `uid`, so the "0" given here does not turn
// a record without a user into one that gets stored.
QString CUserInfo::GetUid() const
{
    return uidOrNoUser(uid);
}

bool CUserInfo::Save() const
{
    return !uid.isEmpty() && Service::GetInstance().SaveUserInfo(*this);
}

void CUserInfo::SetSid(const QString& value, bool store)
{
    sid = value;
    storeIf(store, uid, &Service::SetSid, value);
}

void CUserInfo::SetName(const QString& value, bool store)
{
    name = value;
    storeIf(store, uid, &Service::SetName, value);
}

void CUserInfo::SetPwd(const QString& value, bool store)
{
    pwd = value;
    storeIf(store, uid, &Service::SetPwd, value);
}

void CUserInfo::SetNickName(const QString& value, bool store)
{
    nickName = value;
    storeIf(store, uid, &Service::SetNickName, value);
}

void CUserInfo::SetLevel(int value, bool store)
{
    level = value;
    storeIf(store, uid, &Service::SetLevel, value);
}

void CUserInfo::SetIsMerged(bool value, bool store)
{
    is_merged = value;
    storeIf(store, uid, &Service::SetMerged, value);
}

void CUserInfo::SetAutoLogin(bool value, bool store)
{
    is_autologin = value;
    storeIf(store, uid, &Service::SetAutoLogin, value);
}

void CUserInfo::SetVipLevel(int value, bool store)
{
    vip.vip_level = value;
    storeIf(store, uid, &Service::SetVipLevel, value);
}

void CUserInfo::SetVipStatus(int value, bool store)
{
    vip.vip_status = value;
    storeIf(store, uid, &Service::SetVipStatus, value);
}

void CUserInfo::SetVipTotal(int value, bool store)
{
    vip.vip_total = value;
    storeIf(store, uid, &Service::SetVipTotal, value);
}

void CUserInfo::SetVipRemain(int value, bool store)
{
    vip.vip_remain = value;
    storeIf(store, uid, &Service::SetVipRemain, value);
}

// A balance and its count are independent values: setting one leaves the other as it was, so a
// caller that books a download has to set both.
void CUserInfo::SetMp3Balance(int value, bool store)
{
    vip.mp3_balance = value;
    storeIf(store, uid, &Service::SetVipMp3Balance, value);
}

void CUserInfo::SetApeBalance(int value, bool store)
{
    vip.ape_balance = value;
    storeIf(store, uid, &Service::SetVipApeBalance, value);
}

void CUserInfo::SetMkvBalance(int value, bool store)
{
    vip.mkv_balance = value;
    storeIf(store, uid, &Service::SetVipMkvBalance, value);
}

void CUserInfo::SetMvBalance(int value, bool store)
{
    vip.mv_balance = value;
    storeIf(store, uid, &Service::SetVipMvBalance, value);
}

void CUserInfo::SetMp3Count(int value, bool store)
{
    vip.mp3_count = value;
    storeIf(store, uid, &Service::SetVipMp3Count, value);
}

void CUserInfo::SetApeCount(int value, bool store)
{
    vip.ape_count = value;
    storeIf(store, uid, &Service::SetVipApeCount, value);
}

void CUserInfo::SetMkvCount(int value, bool store)
{
    vip.mkv_count = value;
    storeIf(store, uid, &Service::SetVipMkvCount, value);
}

void CUserInfo::SetMvCount(int value, bool store)
{
    vip.mv_count = value;
    storeIf(store, uid, &Service::SetVipMvCount, value);
}

// Takes 64 bits, unlike the other numeric setters, because seconds since 1970 outgrow a 32-bit int
// in 2038.
void CUserInfo::SetVipSyncTime(qint64 value, bool store)
{
    vip.vip_sync_time = value;
    storeIf(store, uid, &Service::SetVipSyncTime, value);
}

void CUserInfo::SetVipExpire(int value, bool store)
{
    vip.vip_expire = value;
    storeIf(store, uid, &Service::SetVipExpire, value);
}

void CUserInfo::SetVipNextAvailDate(const QString& value, bool store)
{
    // Null and empty differ here: with "2030-01-31" held, QString() leaves that date, while ""
    // replaces it. The field, not the argument, is then stored, so a null argument writes the old
    // date again.
    if (!value.isNull())
        vip.vip_next_avail_date = value;
    storeIf(store, uid, &Service::SetVipNextAvailDate, vip.vip_next_avail_date);
}

void CUserInfo::SetPhoto300(const QString& value, bool store)
{
    photo300 = value;
    // Sends `photo`, not `value`, so a caller that changes both pictures must assign `photo`
    // before this call.
    storeIf(store, uid, &Service::SetPhoto, photo);
}

} // namespace zvsync
