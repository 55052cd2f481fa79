/*
 * Adapts IDownloadObserver to the block-based ZVDownloader. startDownload() wraps the observer in
 * three blocks, hands them to the engine with the order and keeps a weak link to the resulting
 * operation, through which abandonDownload() can cancel it later. A manager is just a reference to
 * a shared engine, so copies act on the same queue.
 */
#include "comm/transfer/ZVDownloadManager.h"

#include "comm/request/ReplyLimits.h"
#include "comm/transfer/ZVDownloader.h"
#include "platform/Log.h"

ZVDownloadManager ZVDownloadManager::shareDownloadManager()
{
    return ZVDownloadManager(ZVDownloader::sharedDownloader());
}

ZVDownloadManager ZVDownloadManager::shareDownloadManager2DownloadMusic()
{
    return ZVDownloadManager(ZVDownloader::sharedDownloader2DownloadMusic());
}

void ZVDownloadManager::startDownload(const QString& url, HttpMethodType method,
                                      std::shared_ptr<IDownloadObserver> callback, qint64 offsetSize,
                                      const QByteArray& body, qint64 largestBody) const
{
    ZVDownloaderOperation::Blocks blocks;
    blocks.start = [callback](qint64 expectedSize, qint64 offset) {
        callback->notifyDownloadStart(expectedSize, offset);
        callback->notifyDownloadStatus(DownloadStatus::Started, std::nullopt);
    };
    blocks.progress = [callback](const QByteArray& chunk, qint64 expectedSize) {
        callback->notifyDownloadStatus(DownloadStatus::Receiving, std::nullopt);
        callback->notifyProgress(chunk, expectedSize);
    };
    blocks.completed = [callback](const std::optional<zv::http::Error>& error) {
        if (error)
            qCDebug(zv::trace, "complete:下载出现错误，错误code=%d", error->code);
        else
            qCDebug(zv::trace, "complete:下载成功");
        callback->notifyDownloadStatus(error ? DownloadStatus::Failed : DownloadStatus::Completed, error);
    };
    // The engine answers null when the observer joined an existing transfer; the link is then
    // empty and abandonDownload() leaves that transfer alone. A weak link also avoids an ownership
    // cycle, since the blocks hold the observer.
    callback->downloadOperation_.store(engine_.downloadWithURL(
        {.url = url, .method = method, .offsetSize = offsetSize, .body = body, .largestBody = largestBody}, blocks));
}

void ZVDownloadManager::startDownload2DownloadMusic(const QString& url, HttpMethodType method,
                                                    std::shared_ptr<IDownloadObserver> callback,
                                                    qint64 offsetSize) const
{
    // Goes to the song engine instead of engine_, so that engine's concurrency limit and the
    // kSongFile size limit apply.
    shareDownloadManager2DownloadMusic().startDownload(url, method, std::move(callback), offsetSize, {},
                                                       zv::limits::kSongFile);
}

void ZVDownloadManager::stopDownload(const QString& url) const
{
    // Searches this manager's engine only: a song transfer must be stopped through the song
    // manager, even if the request manager started it.
    engine_.cancel(url);
}

void ZVDownloadManager::abandonDownload(const IDownloadObserver& callback)
{
    if (const auto operation = callback.downloadOperation_.load().lock(); operation && !operation->isShared())
        operation->cancel();
}
