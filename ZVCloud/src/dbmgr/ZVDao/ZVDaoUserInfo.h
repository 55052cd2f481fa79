#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CUserInfo.h"

namespace zvsync {

/// "userInfo": everyone who has signed in on this computer. It stores what it is given, so every record and uid here
/// is in the stored form that ZVDBUserService makes.
class ZVDaoUserInfo : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool Save(const CUserInfo& user) const;
    bool Update(const CUserInfo& user) const;
    bool Delete(const QString& uid) const;
    bool SetColumn(const QString& uid, const char* column, const zv::sqlite::Value& value) const;
    bool SetAutoLogin(const QString& uid, bool flag, const QString& time) const;
    /// Empties the columns in which earlier versions kept secrets.
    bool ClearSecrets(const QString& uid) const;

    [[nodiscard]] std::optional<CUserInfo> Get(const QString& uid) const;
    [[nodiscard]] std::optional<CUserInfo> GetLast() const;
    [[nodiscard]] std::optional<CUserInfo> GetLastOfType(LoginType type) const;
    [[nodiscard]] Rows<CUserInfo> GetUsersWithSecrets() const;
    [[nodiscard]] bool Has(const QString& uid) const;
    [[nodiscard]] bool IsMerged(const QString& uid) const;
    [[nodiscard]] bool IsAutoLogin(const QString& uid) const;
    [[nodiscard]] bool HasAutoLoginUser() const;
};

} // namespace zvsync
