#pragma once

#include "platform/http/Transport.h"

#include <atomic>

inline constexpr char kZVDownloadStartNotification[] = "ZVDownloadStartNotification";
inline constexpr char kZVDownloadStopNotification[] = "ZVDownloadStopNotification";

/// One transfer of a ZVDownloader and the callers who wait for it. It keeps no reply data.
class ZVDownloaderOperation : public std::enable_shared_from_this<ZVDownloaderOperation> {
public:
    /// What one caller hears, on the transport's thread; see IDownloadObserver. Each may be empty.
    struct Blocks {
        std::function<void(qint64 expectedSize, qint64 offset)> start = {};
        std::function<void(const QByteArray& chunk, qint64 expectedSize)> progress = {};
        std::function<void(const std::optional<zv::http::Error>&)> completed = {};
    };
    using Finished = std::function<void(const ZVDownloaderOperation&)>;

    /// `finished` runs when the operation has ended or been cancelled.
    ZVDownloaderOperation(zv::http::Transport& transport, zv::http::Request request, qint64 offset, Blocks blocks,
                          Finished finished);

    const QString& url() const { return request_.url; }

    /// Adds a caller who wants the same GET. Refused once the reply has begun, since part of it would be missed.
    [[nodiscard]] bool join(qint64 offset, const Blocks& blocks);

    bool isShared();

    void start() { send(askedOffset_); }

    /// Once this returns, no caller's block is running and none will.
    void cancel();

private:
    void send(qint64 offset);
    bool receiveHead(const zv::http::Head& head, qint64 offset);
    bool receiveData(const QByteArray& chunk);
    void end(const std::optional<zv::http::Error>& error);
    template <class Block, class... Arguments>
    void tellCallers(Block Blocks::*block, const Arguments&... arguments);

    zv::http::Transport& transport_;
    const zv::http::Request request_;
    const qint64 askedOffset_;
    const Finished finished_;

    /// Recursive because a stopped transport ends a transfer inside the call that starts it.
    std::recursive_mutex mutex_;
    /// Changes only while `joinable_`.
    std::vector<Blocks> callers_;
    bool joinable_;
    std::atomic<bool> cancelled_ = false;
    zv::http::Transfer transfer_;

    // The transport's thread alone uses these.
    qint64 expectedSize_ = 0;
    bool startOver_ = false;
    /// The failure that the reply's head foretells.
    std::optional<zv::http::Error> verdict_;
};
