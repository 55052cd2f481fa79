#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CMVInfo.h"

namespace zvsync {

/// "mvInfo": music-video files by video id (rid) and quality.
class ZVDaoMVResource : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertMV(CMVInfo& video) const;
    bool InsertMVs(std::span<CMVInfo> videos) const;
    bool DeleteMVById(qint64 id) const;
    bool DeleteMVsByFileType(int fileType) const;

    bool UpdateMVFileSize(qint64 rid, const QString& quality, qint64 size) const;
    bool UpdateMVFileType(qint64 rid, const QString& quality, int fileType, qint64 downloadTime) const;
    bool UpdateMVPicture(qint64 rid, const QString& picture) const;
    bool UpdateMVLastPlayTime(qint64 rid, const QString& quality, qint64 time) const;
    bool UpdateMVReceivedSize(qint64 rid, const QString& quality, qint64 size) const;

    [[nodiscard]] std::optional<CMVInfo> SelectMVById(qint64 id) const;
    [[nodiscard]] std::optional<CMVInfo> SelectMVOfQuality(qint64 rid, const QString& quality) const;
    [[nodiscard]] Rows<CMVInfo> SelectAllMVs() const;
    [[nodiscard]] Rows<CMVInfo> SelectMVsOfSong(qint64 rid) const;
    /// The latest download first.
    [[nodiscard]] Rows<CMVInfo> SelectMVsByFileType(int fileType) const;
    /// The cached files that were last played before `time`.
    [[nodiscard]] Rows<CMVInfo> SelectStaleMVs(qint64 time) const;
    [[nodiscard]] int CountMVsByFileType(int fileType) const;
    /// The picture of a downloaded file of this video.
    [[nodiscard]] std::optional<QString> GetMVPicture(qint64 rid) const;

private:
    /// No schema version has these columns; the first statement that needs one adds it.
    bool AddUsageColumn(const char* column) const;
};

} // namespace zvsync
