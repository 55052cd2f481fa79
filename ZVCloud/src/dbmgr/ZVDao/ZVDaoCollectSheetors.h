#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CCollectSheetorInfo.h"

namespace zvsync {

/// "collectSheetors": one row per collected sheet (sid) and user (cid).
class ZVDaoCollectSheetors : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;
    /// Forgets every sheet; the next load from the service brings them back.
    bool RecreateTable() const;

    /// False unless both ids are above 0.
    bool Save(const CCollectSheetorInfo& sheet) const;
    bool Delete(qint64 cid, qint64 sid) const;
    bool DeleteForUser(qint64 cid) const;

    [[nodiscard]] std::optional<CCollectSheetorInfo> Get(qint64 cid, qint64 sid) const;
    /// In the order they were saved.
    [[nodiscard]] Rows<CCollectSheetorInfo> LoadForUser(qint64 cid) const;
    [[nodiscard]] std::optional<qint64> CountForUser(qint64 cid) const;
};

} // namespace zvsync
