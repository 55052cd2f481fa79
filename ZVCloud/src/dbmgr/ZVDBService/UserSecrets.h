#pragma once

#include "dbmgr/records/CUserInfo.h"

/// The part of a user that lives in the secret store and never in the database: session id, password and the tokens
/// of a provider's sign-in. Every record and uid here is plain.
namespace zvsync::userSecrets {

using Field = QString CUserInfo::*;

/// An empty value removes the secret.
void store(const QString& uid, Field field, const QString& value);
void storeAll(const CUserInfo& user);
/// Leaves alone the secrets that the record does not have.
void storePresent(const CUserInfo& user);

/// Fills in the secrets that the record does not have.
[[nodiscard]] CUserInfo filled(CUserInfo user);
[[nodiscard]] CUserInfo stripped(CUserInfo user);

} // namespace zvsync::userSecrets
