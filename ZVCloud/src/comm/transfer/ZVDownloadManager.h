#pragma once

#include "comm/transfer/IDownloadObserver.h"

#include <memory>

class ZVDownloader;

/// Connects observers to the transfer engine. Callable from any thread. An observer is kept alive until its transfer
/// ends or is stopped.
class ZVDownloadManager {
public:
    /// For requests, six at once.
    static ZVDownloadManager shareDownloadManager();
    /// For song files, three at once.
    static ZVDownloadManager shareDownloadManager2DownloadMusic();

    /// A GET asks for the bytes from `offsetSize` on; a POST sends `body`. A reply longer than `largestBody` fails.
    void startDownload(const QString& url, HttpMethodType method, std::shared_ptr<IDownloadObserver> callback,
                       qint64 offsetSize = 0, const QByteArray& body = {},
                       qint64 largestBody = zv::http::kLargestBodyByDefault) const;

    /// startDownload among the song files, whichever manager is asked.
    void startDownload2DownloadMusic(const QString& url, HttpMethodType method,
                                     std::shared_ptr<IDownloadObserver> callback, qint64 offsetSize = 0) const;

    /// Cancels every transfer of that address. Once this returns, their observers are not running and hear no more;
    /// it waits for a notification in progress, so do not hold a lock that they take.
    void stopDownload(const QString& url) const;

    /// Cancels the transfer that was started for the observer, unless others have joined it.
    static void abandonDownload(const IDownloadObserver& callback);

private:
    explicit ZVDownloadManager(ZVDownloader& engine) : engine_(engine) {}

    ZVDownloader& engine_;
};
