#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CTaskInfo.h"

namespace zvsync {

/// "musicResource": song files, alone or joined with the tasks that fetch them.
///
/// A file is "downloaded" when it is complete and held for a download or for offline use; "kept" adds the files held
/// with ResourceOwner::kKept and the local ones, which need not be marked complete.
class ZVDaoMusicResource : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;
    /// Adds the columns that came with version 1001.
    bool AddResourceColumns() const;

    bool InsertResource(CMusicResources& resource) const;
    bool InsertResources(std::span<CMusicResources> resources) const;
    bool DeleteResourceById(qint64 id) const;
    bool DeleteOwner16Rows() const;

    bool UpdateResourceRow(const CMusicResources& resource) const;
    bool UpdateResourceRows(std::span<const CMusicResources> resources) const;
    bool UpdateResourceOwner(qint64 id, int owner) const;
    bool UpdateResourceDir(qint64 id, int dir) const;
    bool UpdateResourceCompleted(qint64 id, bool completed) const;
    bool UpdateResourceStart(qint64 id, const QString& start) const;
    bool UpdateResourceEnd(qint64 id, const QString& end) const;
    bool UpdateResourceLastPlay(qint64 id, const QString& lastPlay) const;
    /// A local file has no id at the service, so its row id stands in.
    bool SetRidToId(qint64 id) const;

    [[nodiscard]] std::optional<CMusicResources> SelectResourceById(qint64 id) const;
    [[nodiscard]] std::optional<CMusicResources> SelectResourceByFile(const QString& file) const;
    [[nodiscard]] std::optional<CMusicResources> SelectPlayableResource(qint64 rid) const;
    [[nodiscard]] std::optional<CMusicResources> SelectResourceByText(qint64 rid, const QString& title,
                                                                      const QString& artist, SongKind kind) const;
    [[nodiscard]] std::optional<CMusicResources> SelectResourceWithOwnerBits(qint64 rid, int mask) const;
    [[nodiscard]] std::optional<CMusicResources> SelectBestFileOfSong(qint64 rid, SongKind kind) const;
    /// A bit rate of 0 asks for the highest.
    [[nodiscard]] std::optional<CMusicResources> SelectFileOfSongAtRate(qint64 rid, int bitrate, SongKind kind) const;
    /// A bit rate of 0 stands for any.
    [[nodiscard]] std::optional<CMusicResources> SelectLatestResourceOfSong(qint64 rid, int bitrate) const;
    [[nodiscard]] bool HasLocalFileRow(const QString& file) const;

    [[nodiscard]] Rows<CMusicResources> SelectResourcesByIds(const std::vector<qint64>& ids) const;
    [[nodiscard]] Rows<CMusicResources> SelectResourcesOfSong(qint64 rid) const;
    [[nodiscard]] Rows<CMusicResources> SelectCachedFilesOfSong(qint64 rid) const;
    [[nodiscard]] Rows<CMusicResources> SelectKeptRows() const;
    [[nodiscard]] Rows<CMusicResources> SelectKeptSongsBestRate() const;
    [[nodiscard]] Rows<CMusicResources> SelectFileRows() const;
    [[nodiscard]] Rows<CMusicResources> SelectDownloadedSongs() const;
    [[nodiscard]] Rows<CMusicResources> SelectDownloadedBestRate() const;
    [[nodiscard]] std::optional<int> CountKeptRows() const;
    [[nodiscard]] std::optional<int> CountKeptSongs() const;
    [[nodiscard]] std::optional<int> CountFileRows() const;
    [[nodiscard]] std::optional<int> CountDownloadedSongs() const;

    [[nodiscard]] std::optional<DownloadTaskRecord> SelectDownloadOfSong(qint64 rid, int bitrate) const;
    [[nodiscard]] Rows<DownloadTaskRecord> SelectFinishedDownloadTasks() const;
    [[nodiscard]] Rows<DownloadTaskRecord> SelectUnfinishedDownloadTasks() const;
    [[nodiscard]] std::optional<int> CountDownloadTasks() const;
    [[nodiscard]] std::optional<int> CountFinishedDownloadTasks() const;
    [[nodiscard]] std::optional<int> CountUnfinishedDownloadTasks() const;
    /// Leaves out downloads and offline files.
    [[nodiscard]] Rows<DownloadTaskRecord> SelectOtherTasks() const;
    /// This and the count leave out downloads and cached files.
    [[nodiscard]] Rows<DownloadTaskRecord> SelectOtherTasksUpTo(int limit) const;
    [[nodiscard]] std::optional<int> CountOtherTasks() const;
};

} // namespace zvsync
