#pragma once

#include "app/library/DownloadItemInfo.h"
#include "platform/Shared.h"

#include <QHash>
#include <QJsonObject>

#include <optional>

/// The recent, downloading and downloaded lists, mirrored in "zvmusic.db". For the main thread.
///
/// Each change is announced: "RecentObjectChange", and "DownloadingAddObject", "DownloadingDeleteObject",
/// "DownloadedAddObject" and "DownloadedDeleteObject", whose object is the songs as an `OnlineMediaItemList`.
class ZVDataManager : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxRecentSongs = 100;
    static constexpr qsizetype kMaxRunningDownloads = 3;

    static ZVDataManager& dataManager() { return zv::shared<ZVDataManager>(); }

    /// Reads the lists. Unfinished downloads come back paused.
    ZVDataManager();
    void shutDown();

    /// Newest first.
    [[nodiscard]] const OnlineMediaItemList& recentItems() const { return recent_; }
    /// Puts the song first; it is listed once, and the oldest song makes room.
    void addRecentMedia(const OnlineMediaItemPtr& song);
    void deleteRecentMedia(const OnlineMediaItemList& songs);

    /// Newest first. Each song's `source` is the path of its file.
    [[nodiscard]] const OnlineMediaItemList& downloadedItems() const { return downloaded_; }
    [[nodiscard]] bool isDownLoadedItem(qint64 songId) const { return paths_.contains(songId); }
    [[nodiscard]] bool isDownLoadedOrDownLoading(qint64 songId) const;
    /// The path of a downloaded song, whether or not the file is still there.
    [[nodiscard]] std::optional<QString> getLoacalPath(qint64 songId) const;
    /// Deletes their files too; a song whose file cannot be deleted stays listed.
    void deleteDownloaded(const OnlineMediaItemList& songs);

    /// The quality of the downloads that begin from now on.
    [[nodiscard]] AudioQuality downloadQuality() const { return downloadQuality_; }
    /// Oldest first.
    [[nodiscard]] const DownloadItemList& downloadingItems() const { return downloading_; }
    /// Null when the song is not in the downloading list.
    [[nodiscard]] DownloadItemPtr downloadingItem(qint64 songId) const { return tasks_.value(songId); }
    /// Queues those that are in neither list yet. It checks no rights: go through ZVMusicFeeManager.
    /// False when they could not be stored, as on a full disk: then none is queued, since none would survive a restart.
    bool addDownloads(const OnlineMediaItemList& songs);
    void pauseDownloads(const OnlineMediaItemList& songs);
    /// Queues paused and failed downloads again.
    void resumeDownloads(const OnlineMediaItemList& songs);
    /// Deletes what has come of them too.
    void deleteDownloading(const OnlineMediaItemList& songs);

Q_SIGNALS:
    /// A task's state or figures are new.
    void downloadChanged(qint64 songId);

private:
    void applyDownloadQuality();
    [[nodiscard]] DownloadItemList tasksOf(const OnlineMediaItemList& songs) const;
    void addTask(const OnlineMediaItemPtr& song, DownloadState state);
    void removeTask(const DownloadItemPtr& task);
    void rememberSize(qint64 songId, qint64 totalSize);
    void startWaitingTasks();
    void finish(const DownloadItemPtr& task);

    AudioQuality downloadQuality_ = AudioQuality::None;
    OnlineMediaItemList recent_;
    OnlineMediaItemList downloaded_;
    QHash<qint64, QString> paths_;
    DownloadItemList downloading_;
    QHash<qint64, DownloadItemPtr> tasks_;
    /// The whole size of each begun download, by decimal song id.
    QJsonObject totalSizes_;
};
