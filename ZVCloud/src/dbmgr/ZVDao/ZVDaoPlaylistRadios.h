#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CPlayListInfo.h"
#include "dbmgr/records/CRadioItemInfo.h"

namespace zvsync {

/// "playlistRadios": the stations of the radio lists.
class ZVDaoPlaylistRadios : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertRadio(qint64 list, CRadioItemInfo& station) const;
    bool InsertRadios(qint64 list, std::span<CRadioItemInfo> stations) const;
    bool DeleteRadio(qint64 list, qint64 id) const;
    bool DeleteRadioByRid(qint64 list, qint64 rid) const;
    bool DeleteAllRadios(qint64 list) const;
    bool SetCount(qint64 id, qint64 count) const;
    bool SetCountByRid(qint64 rid, qint64 count) const;
    /// Changes the station in every list that holds it.
    bool UpdateRadio(const CRadioItemInfo& station) const;

    /// The stations of one radio list, in the order they were added.
    [[nodiscard]] Rows<CRadioItemInfo> GetRadios(qint64 list) const;
    [[nodiscard]] std::optional<int> CountRadios(qint64 list) const;
    bool FillRadioCounts(std::span<CPlayListInfo> lists) const;
};

} // namespace zvsync
