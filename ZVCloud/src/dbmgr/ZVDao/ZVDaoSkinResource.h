#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CSkinInfo.h"

namespace zvsync {

/// "skinResource": downloaded skins.
class ZVDaoSkinResource : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertSkin(CSkinInfo& skin) const;
    bool DeleteSkinById(qint64 id) const;
    bool UpdateSkinRow(const CSkinInfo& skin) const;
    [[nodiscard]] std::optional<CSkinInfo> SelectSkinById(qint64 id) const;
    [[nodiscard]] Rows<CSkinInfo> SelectAllSkins() const;
};

} // namespace zvsync
