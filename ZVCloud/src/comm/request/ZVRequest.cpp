#include "comm/request/ZVRequest.h"

#include "comm/cache/NetSrcDownloadManager.h"
#include "comm/transfer/ZVDownloadManager.h"
#include "platform/Log.h"

ZVRequest::ZVRequest(Completion completion, std::optional<ZVCache> cache, HttpMethodType httpMethodType)
    : completion_(std::move(completion)), cache_(std::move(cache)), httpMethodType_(httpMethodType)
{}

void ZVRequest::sendRequest()
{
    const auto url = buildURL();
    if (!url)
        return complete({.error = zv::http::Error{kNoAddress, "Fail to get url", "zaz.oradaroz.ave"}});
    startTransfer(*url, httpMethodType_, httpMethodType_ == HttpMethodType::Post ? buildPostData() : QByteArray());
}

std::optional<QString> ZVRequest::searchContentOfResponse(const QByteArray& block)
{
    const auto text = NetSrcDownloadManager::uncompressBlock(block);
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

void ZVRequest::complete(OnCompleteParam result)
{
    completion_(std::move(result));
}

void ZVRequest::startTransfer(const QString& url, HttpMethodType method, const QByteArray& body)
{
    qCDebug(zv::trace) << "request" << zv::http::withoutQuery(url);
    ZVDownloadManager::shareDownloadManager().startDownload(url, method, shared_from_this(), 0, body, largestReply());
}

void ZVRequest::notifyDownloadStart(qint64, qint64)
{
    data_.clear();
}

void ZVRequest::notifyProgress(const QByteArray& chunk, qint64)
{
    data_ += chunk;
}

void ZVRequest::notifyDownloadStatus(DownloadStatus status, const std::optional<zv::http::Error>& error)
{
    if (status == DownloadStatus::Failed)
        return complete({.error = error});
    if (status != DownloadStatus::Completed)
        return;

    QByteArray reply = std::exchange(data_, {});
    if (!cache_)
        return complete({.data = std::move(reply)});
    // Inflating and waiting for the disk would hold up every other transfer.
    zv::runInBackground([self = shared_from_this(), reply] { self->complete(self->cache_->downloadComplete(reply)); });
}
