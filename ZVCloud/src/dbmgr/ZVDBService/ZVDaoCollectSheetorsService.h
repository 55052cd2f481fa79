#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoCollectSheetors.h"

namespace zvsync {

/// The sheets (sid) that each user (cid) collected, so that they show without asking the service.
class ZVDaoCollectSheetorsService : public ZVDBService {
public:
    static ZVDaoCollectSheetorsService& GetInstance();

    /// False unless both ids are above 0.
    bool SaveCollectSheetor(const CCollectSheetorInfo& sheet);
    bool DeleteCollectSheetor(qint64 cid, qint64 sid);
    bool DeleteUserCollectSheetors(qint64 cid);

    /// The sheet, if the user collected it.
    [[nodiscard]] std::optional<CCollectSheetorInfo> IsCollected(qint64 cid, qint64 sid) const;
    /// In the order they were saved.
    [[nodiscard]] Rows<CCollectSheetorInfo> LoadCollectSheetors(qint64 cid) const;
    [[nodiscard]] std::optional<qint64> GetCollectSheetorCount(qint64 cid) const;

private:
    [[nodiscard]] Locked<ZVDaoCollectSheetors> sheets() const { return table<ZVDaoCollectSheetors>(); }
};

} // namespace zvsync
