#pragma once

#include "comm/corehttp/CHttpRequest.h"
#include "comm/corehttp/ZVHttpDelegate.h"
#include "sync/cloud/SyncProtocol.h"
#include "sync/model/CSynPlaylistManager.h"

#include <deque>

namespace zvsync {

/// The owner of a sync request. It is called with the playlist model's lock held, never inside `Send`: once for each
/// list of a good reply, then once for the end.
class ZVSyncDelegate {
public:
    virtual void OnListResult(CSyncListResult result) = 0;
    virtual void OnSyncFinish() = 0;
    virtual void OnSyncFail(SyncCode code) = 0;

protected:
    ~ZVSyncDelegate() = default;
};

/// The request that carries a device's lines to the service; a reply longer than the reader takes fails as it arrives.
[[nodiscard]] std::shared_ptr<CHttpRequest> syncRequest(const QString& address, const QByteArray& body);

/// Sends the user's lists to the playlist service, one request at a time, and hands the replies to their owners.
///
/// Safe from any thread. The playlist model's lock guards the queue too, so there is no order of locks to get wrong;
/// a reply is read without it, and it is let go between two lists.
class ZVPlaylistSync final : private ZVHttpDelegate {
public:
    using Lists = CSynPlaylistManager::Lists;

    static ZVPlaylistSync& Instance() { return zv::shared<ZVPlaylistSync>(); }

    /// False, with nothing queued, unless the model holds the lists of a signed-in user and one has something to say.
    bool Send(ZVSyncDelegate* owner, const Lists& lists, const Lists& moreLists, bool compress);
    /// Once this returns, the owner hears nothing more of its requests.
    void CancelRequests(const ZVSyncDelegate* owner);

private:
    struct CSyncRequest {
        ZVSyncDelegate* owner;
        bool compress;
        std::shared_ptr<CHttpTask> task;
        QByteArray reply = {};
    };

    bool OnHttpData(CHttpTask& task, const QByteArray& chunk, qint64 contentLength) override;
    void OnHttpFail(CHttpTask& task, const QString& errorText) override;
    void OnHttpComplete(CHttpTask& task) override;

    void SendNext();
    void finish(const CHttpTask& task, SyncCode code);
    /// Null when the task's request has been cancelled.
    [[nodiscard]] CSyncRequest* running(const CHttpTask& task);

    CSynPlaylistManager& model_ = CSynPlaylistManager::Instance();
    /// The first one is running.
    std::deque<CSyncRequest> queue_;
};

} // namespace zvsync
