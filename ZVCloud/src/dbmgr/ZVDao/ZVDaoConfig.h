#pragma once

#include "dbmgr/ZVDao/ZVDao.h"

namespace zvsync {

/// "nativeconfig": the database's own settings, of which its schema version is the only one.
class ZVDaoConfig : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    [[nodiscard]] bool HasKey(const QString& key) const;
    bool UpdateValue(const QString& key, const QString& value) const;
    bool InsertValue(const QString& key, const QString& value) const;
    bool SetValue(const QString& key, const QString& value) const;
    /// Empty for a key that is not there; nothing when the table cannot be read.
    [[nodiscard]] std::optional<QString> GetValue(const QString& key) const;
};

} // namespace zvsync
