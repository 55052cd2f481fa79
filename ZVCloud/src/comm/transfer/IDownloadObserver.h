#pragma once

#include "platform/http/Message.h"

#include <atomic>
#include <memory>

class ZVDownloaderOperation;

using HttpMethodType = zv::http::Method;

enum class DownloadStatus { None = 0, Started = 1, Receiving = 2, Completed = 3, Failed = 4 };

/// Hears one transfer of a ZVDownloadManager, on the transport's thread; it must not wait there.
class IDownloadObserver {
public:
    virtual ~IDownloadObserver() = default;

    /// The reply begins: `expectedSize` bytes will follow (0 when unknown), the first being byte `offset` of the whole.
    /// That is the offset asked for, or 0 when the server cannot resume; what was kept so far must then be dropped.
    virtual void notifyDownloadStart(qint64 expectedSize, qint64 offset) = 0;

    virtual void notifyProgress(const QByteArray& chunk, qint64 expectedSize) = 0;

    /// Started follows notifyDownloadStart and Receiving precedes each chunk. Last comes Completed, or Failed with
    /// the error; a stopped transfer reports neither.
    virtual void notifyDownloadStatus(DownloadStatus status, const std::optional<zv::http::Error>& error) = 0;

private:
    friend class ZVDownloadManager;

    /// The transfer made for this observer; none when it joined another's.
    std::atomic<std::weak_ptr<ZVDownloaderOperation>> downloadOperation_;
};
