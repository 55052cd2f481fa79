/*
 * Moves a user's secrets between a `CUserInfo` and the secret store. One table decides which
 * fields are secret, and the functions for whole records walk it, so a field added there is
 * stored, filled in and cleared alike.
 */
#include "dbmgr/ZVDBService/UserSecrets.h"

#include "platform/Secrets.h"

namespace zvsync::userSecrets {
namespace {

struct Secret {
    Field field;
    const char* name;
};

constexpr std::array kSecrets{
    Secret{&CUserInfo::sid, "sid"},
    Secret{&CUserInfo::pwd, "pwd"},
    Secret{&CUserInfo::accessToken, "access_token"},
    Secret{&CUserInfo::tokenExpired, "token_expired"},
    Secret{&CUserInfo::openId, "open_id"},
};

// Uid 42 and the field `sid` give `user/42/sid`. The field must be in `kSecrets`, as the search
// result is used unchecked. Changing a name there would hide what was stored under the old one.
QString entryName(const QString& uid, Field field)
{
    return "user/" + uid + '/' + std::ranges::find(kSecrets, field, &Secret::field)->name;
}

} // namespace

void store(const QString& uid, Field field, const QString& value)
{
    if (value.isEmpty())
        zv::Secrets::instance().remove(entryName(uid, field));
    else
        zv::Secrets::instance().write(entryName(uid, field), value);
}

void storeAll(const CUserInfo& user)
{
    for (const Secret& secret : kSecrets)
        store(user.uid, secret.field, user.*secret.field);
}

void storePresent(const CUserInfo& user)
{
    for (const Secret& secret : kSecrets) {
        if (const QString& value = user.*secret.field; !value.isEmpty())
            store(user.uid, secret.field, value);
    }
}

// A secret that the store lacks too stays empty.
CUserInfo filled(CUserInfo user)
{
    for (const Secret& secret : kSecrets) {
        if (QString& value = user.*secret.field; value.isEmpty())
            value = zv::Secrets::instance().read(entryName(user.uid, secret.field)).value_or(QString());
    }
    return user;
}

CUserInfo stripped(CUserInfo user)
{
    for (const Secret& secret : kSecrets)
        (user.*secret.field).clear();
    return user;
}

} // namespace zvsync::userSecrets
