#pragma once

#include "comm/transfer/IDownloadObserver.h"
#include "platform/Callback.h"

#include <QFile>

#include <atomic>

/// Why a download failed.
enum class DownloadFailure {
    None,
    NoAddress,  ///< the service gave none: it is out of reach, or refuses the song
    Connection, ///< the audio did not come, or not all of it
    Disk,
};

/// One attempt to complete a file from an address, continuing at the file's size. However it ends, the file holds a
/// beginning of the song and nothing else.
class SongTransfer : public IDownloadObserver, public std::enable_shared_from_this<SongTransfer> {
public:
    /// `None` means that the whole song is on the disk.
    using Completion = zv::Callback<DownloadFailure>;

    /// `knownTotal` is the size that an earlier attempt heard of, or 0.
    SongTransfer(QString address, const QString& path, qint64 knownTotal, Completion completion);

    void start();
    /// Once this returns, nothing more is written.
    void stop();

    [[nodiscard]] const QString& address() const { return address_; }
    [[nodiscard]] qint64 currentSize() const { return currentSize_; }
    /// 0 while unknown.
    [[nodiscard]] qint64 totalSize() const { return totalSize_; }

private:
    void notifyDownloadStart(qint64 expectedSize, qint64 offset) override;
    void notifyProgress(const QByteArray& chunk, qint64 expectedSize) override;
    void notifyDownloadStatus(DownloadStatus status, const std::optional<zv::http::Error>& error) override;
    void failToWrite();
    void fail(DownloadFailure failure);

    const QString address_;
    const Completion completion_;
    std::atomic<qint64> currentSize_ = 0;
    std::atomic<qint64> totalSize_;

    // Once it has started, these belong to the transport's thread.
    QFile file_;
    bool hasReceived_ = false;
    bool hasFailed_ = false;
};
