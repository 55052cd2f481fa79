#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Latest.h"

#include <QObject>

class DownloadItemInfo;
class SongTransfer;

using DownloadItemPtr = std::shared_ptr<DownloadItemInfo>;
using DownloadItemList = QList<DownloadItemPtr>;

/// Posted when a song's file is complete and in the downloaded list. The object is the task, a `DownloadItemPtr`.
inline constexpr char ZVDownloadFinish[] = "ZVDownloadFinish";

enum class DownloadState { Downloading = 0, Paused = 1, Waiting = 2, Failed = 3 };

/// The download of one song into the download folder. ZVDataManager decides when it runs. For the main thread.
class DownloadItemInfo : public QObject {
    Q_OBJECT

public:
    /// A task that takes up whatever an earlier run has left of the song.
    DownloadItemInfo(OnlineMediaItemPtr song, DownloadState state);
    ~DownloadItemInfo() override;

    [[nodiscard]] const OnlineMediaItemPtr& mediaInfo() const { return song_; }
    [[nodiscard]] DownloadState downloadState() const { return state_; }

    [[nodiscard]] qint64 currentSize() const { return currentSize_; }
    /// 0 until the service has said.
    [[nodiscard]] qint64 totalSize() const { return totalSize_; }
    /// Bytes per second.
    [[nodiscard]] qint64 speed() const { return speed_; }
    /// From 0 to 1.
    [[nodiscard]] double progress() const { return totalSize_ > 0 ? double(currentSize_) / double(totalSize_) : 0; }

Q_SIGNALS:
    /// The state or the figures are new.
    void changed();

private:
    OnlineMediaItemPtr song_;
    DownloadState state_;
    qint64 currentSize_ = 0;
    qint64 totalSize_ = 0;
    qint64 speed_ = 0;
};
