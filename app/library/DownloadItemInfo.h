#pragma once

#include "app/library/SongTransfer.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Latest.h"
#include "platform/Timer.h"

#include <QObject>

class DownloadItemInfo;

using DownloadItemPtr = std::shared_ptr<DownloadItemInfo>;
using DownloadItemList = QList<DownloadItemPtr>;

/// Posted when a song's file is complete and in the downloaded list. The object is the task, a `DownloadItemPtr`.
inline constexpr char ZVDownloadFinish[] = "ZVDownloadFinish";

enum class DownloadState { Downloading = 0, Paused = 1, Waiting = 2, Failed = 3 };

/// The download of one song into the download folder. ZVDataManager decides when it runs. For the main thread.
class DownloadItemInfo : public QObject {
    Q_OBJECT

public:
    /// A task that takes up whatever an earlier run has left of the song, with the size that that run had heard of.
    DownloadItemInfo(OnlineMediaItemPtr song, DownloadState state, qint64 totalSize = 0);
    ~DownloadItemInfo() override;

    [[nodiscard]] const OnlineMediaItemPtr& mediaInfo() const { return song_; }
    [[nodiscard]] DownloadState downloadState() const { return state_; }
    /// Paused or failed: it stays as it is until the listener resumes it.
    [[nodiscard]] bool isAtRest() const { return state_ == DownloadState::Paused || state_ == DownloadState::Failed; }
    /// Of the last attempt.
    [[nodiscard]] DownloadFailure failure() const { return failure_; }

    [[nodiscard]] qint64 currentSize() const { return currentSize_; }
    /// 0 until the service has said.
    [[nodiscard]] qint64 totalSize() const { return totalSize_; }
    /// Bytes per second.
    [[nodiscard]] qint64 speed() const { return speed_; }
    /// From 0 to 1.
    [[nodiscard]] double progress() const { return totalSize_ > 0 ? double(currentSize_) / double(totalSize_) : 0; }

    /// Downloads at this quality, unless a part of the song has already come at another.
    void start(AudioQuality quality);
    /// Any state but `Downloading`, which only `start` reaches. What has come so far is kept.
    void setDownloadState(DownloadState state);
    /// Stops, and deletes what has come.
    void discard();

    /// After `received`: gives the file its name, avoiding those that are taken, and makes the song a downloaded one
    /// with that `source`. When that cannot be done the task fails.
    [[nodiscard]] bool keep(const std::function<bool(const QString& path)>& isTaken);

Q_SIGNALS:
    /// The state or the figures are new.
    void changed();
    /// The whole song is in the temporary file.
    void received();
    void failed();

private:
    [[nodiscard]] QString temporaryPath() const;
    void transferFrom(const QString& address);
    void measure();
    void stop();
    void fail(DownloadFailure failure);

    OnlineMediaItemPtr song_;
    DownloadState state_;
    DownloadFailure failure_ = DownloadFailure::None;
    AudioQuality quality_ = AudioQuality::None;
    qint64 currentSize_ = 0;
    qint64 totalSize_ = 0;
    qint64 speed_ = 0;
    std::shared_ptr<SongTransfer> transfer_;
    zv::Latest attempt_;
    zv::Timer meter_;
};
