#pragma once

#include "comm/cache/ZVCache.h"
#include "comm/request/OnCompleteParam.h"
#include "comm/transfer/IDownloadObserver.h"
#include "platform/Callback.h"

#include <memory>

/// One request to the service. A subclass builds the address; the completion hears exactly once, on the main thread.
/// Requests are owned by shared pointers, and one in flight keeps itself alive:
/// `std::make_shared<ZVConfigRequest>(completion)->sendRequest()`.
class ZVRequest : public IDownloadObserver, public std::enable_shared_from_this<ZVRequest> {
public:
    using Completion = zv::Callback<OnCompleteParam>;

    /// The code of the error that reports that no address could be built.
    static constexpr int kNoAddress = -100;

    explicit ZVRequest(Completion completion, std::optional<ZVCache> cache = std::nullopt,
                       HttpMethodType httpMethodType = HttpMethodType::Get);

    /// The whole address, or nothing when the request cannot be made.
    virtual std::optional<QString> buildURL() const { return std::nullopt; }
    virtual QByteArray buildPostData() const { return {}; }
    /// The longest reply of this kind that is read; a longer one fails like a corrupt one.
    virtual qint64 largestReply() const { return zv::http::kLargestBodyByDefault; }

    void sendRequest();

    /// The text of a block made of its two lengths and a zlib stream.
    static std::optional<QString> searchContentOfResponse(const QByteArray& block);

protected:
    /// Receives every outcome, unpacked by the cache, usually off the main thread. A subclass overrides it to file the
    /// reply, add to the result or go on with startTransfer(), and ends by calling this one, which delivers.
    virtual void complete(OnCompleteParam result);

    /// Fetches an address with this request as the observer; complete() follows.
    void startTransfer(const QString& url, HttpMethodType method = HttpMethodType::Get, const QByteArray& body = {});

    const std::optional<ZVCache>& cache() const { return cache_; }

private:
    void notifyDownloadStart(qint64 expectedSize, qint64 offset) override;
    void notifyProgress(const QByteArray& chunk, qint64 expectedSize) override;
    void notifyDownloadStatus(DownloadStatus status, const std::optional<zv::http::Error>& error) override;

    Completion completion_;
    std::optional<ZVCache> cache_;
    HttpMethodType httpMethodType_;
    QByteArray data_;
};
