/*
 * Splits a user between a table row and the secret store, and joins the two again on reading.
 * Writes change the row first and touch the secrets only if that succeeded; reads decode the row
 * and then fill in the secrets. The table knows a user by the Base64 uid, the secret store by the
 * plain one, so each method encodes the uid just for its table calls.
 */
#include "dbmgr/ZVDBService/ZVDBUserService.h"

#include "dbmgr/ZVDBService/UserSecrets.h"
#include "platform/Clock.h"
#include "platform/Secrets.h"
#include "platform/Shared.h"

namespace zvsync {
namespace {

// Goes through UTF-8, so the result is plain ASCII whatever the script: "42" becomes "NDI=".
QString encoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString localNow()
{
    return zv::Clock::now().toString("yyyy-MM-dd HH:mm:ss");
}

CUserInfo rowOf(const CUserInfo& user)
{
    CUserInfo row = userSecrets::stripped(user);
    row.uid = encoded(user.uid);
    row.name = encoded(user.name);
    row.time = localNow();
    return row;
}

/// Session id and password are there only in a row from before the secret store.
CUserInfo decoded(CUserInfo row)
{
    // Base64 of nothing is nothing, so blank session ids and passwords stay blank.
    for (QString* text : {&row.uid, &row.sid, &row.name, &row.pwd})
        *text = QString::fromUtf8(QByteArray::fromBase64(text->toLatin1()));
    return row;
}

std::optional<CUserInfo> userOf(const std::optional<CUserInfo>& row)
{
    return row ? std::optional(userSecrets::filled(decoded(*row))) : std::nullopt;
}

} // namespace

ZVDBUserService& ZVDBUserService::GetInstance()
{
    return zv::shared<ZVDBUserService>();
}

// Copies, flushes, then clears; after a failed flush the rows are untouched and a later call can
// repeat the move.
void ZVDBUserService::startUp()
{
    const auto rows = users()->GetUsersWithSecrets();
    if (!rows || rows->empty())
        return;
    for (const CUserInfo& row : *rows)
        userSecrets::storePresent(decoded(row));
    // Until the keyring has them, the rows are the only copy.
    if (!zv::Secrets::instance().flush())
        return;
    // `row.uid` is still in its encoded form here, as the table expects it.
    for (const CUserInfo& row : *rows)
        users()->ClearSecrets(row.uid);
}

bool ZVDBUserService::SaveUserInfo(const CUserInfo& user)
{
    if (!users()->Save(rowOf(user)))
        return false;
    userSecrets::storeAll(user);
    return true;
}

bool ZVDBUserService::UpdateUserInfo(const CUserInfo& user)
{
    if (!users()->Update(rowOf(user)))
        return false;
    // The update also succeeds when no row matches, so this test keeps secrets from being stored
    // for an unknown user.
    if (HasUserInfo(user.uid))
        userSecrets::storeAll(user);
    return true;
}

bool ZVDBUserService::DeleteUserInfo(const QString& uid)
{
    if (!users()->Delete(encoded(uid)))
        return false;
    // A record with nothing but its uid overwrites the user's secrets with blanks.
    userSecrets::storeAll({.uid = uid});
    return true;
}

std::optional<CUserInfo> ZVDBUserService::GetUserInfo(const QString& uid) const
{
    // The table object dies with this statement, which frees the database lock before `userOf`
    // turns to the secret store.
    const auto row = users()->Get(encoded(uid));
    return userOf(row);
}

std::optional<CUserInfo> ZVDBUserService::GetLastUserInfo() const
{
    const auto row = users()->GetLast();
    return userOf(row);
}

std::optional<CUserInfo> ZVDBUserService::GetLastUserInfoOfType(LoginType type) const
{
    const auto row = users()->GetLastOfType(type);
    return userOf(row);
}

bool ZVDBUserService::HasUserInfo(const QString& uid) const
{
    return users()->Has(encoded(uid));
}

bool ZVDBUserService::IsMerged(const QString& uid) const
{
    return users()->IsMerged(encoded(uid));
}

bool ZVDBUserService::IsAutoLogin(const QString& uid) const
{
    return users()->IsAutoLogin(encoded(uid));
}

bool ZVDBUserService::HasAutoLoginUser() const
{
    return users()->HasAutoLoginUser();
}

bool ZVDBUserService::SetAutoLogin(const QString& uid, bool flag)
{
    return users()->SetAutoLogin(encoded(uid), flag, localNow());
}

bool ZVDBUserService::SetSid(const QString& uid, const QString& sid)
{
    return setSecret(uid, "sid", &CUserInfo::sid, sid);
}

bool ZVDBUserService::SetPwd(const QString& uid, const QString& pwd)
{
    return setSecret(uid, "pwd", &CUserInfo::pwd, pwd);
}

bool ZVDBUserService::SetName(const QString& uid, const QString& name)
{
    return set(uid, "name", encoded(name));
}

bool ZVDBUserService::SetVipLevelAndStatus(const QString& uid, int level, int status)
{
    // If the status cannot be written, the new level is dropped with it. The setters lock again
    // inside, which the recursive lock allows.
    return Transaction([&] { return SetVipLevel(uid, level) && SetVipStatus(uid, status); });
}

// Only the uid is encoded here; a value that the table keeps as Base64 must come encoded, as
// `SetName` does.
bool ZVDBUserService::set(const QString& uid, const char* column, const zv::sqlite::Value& value)
{
    return users()->SetColumn(encoded(uid), column, value);
}

// `column` and `field` must mean the same secret: the first is blanked in the row, the second
// receives the value in the store.
bool ZVDBUserService::setSecret(const QString& uid, const char* column, QString CUserInfo::*field, const QString& value)
{
    // An older value that could not be moved out of the row would hide this one.
    if (!set(uid, column, ""))
        return false;
    if (HasUserInfo(uid))
        userSecrets::store(uid, field, value);
    return true;
}

} // namespace zvsync
