/*
 * Sends queued sync requests one after another and passes each reply to its owner. `Send` builds
 * the body and queues a task, `SendNext` starts the front one, the HTTP callbacks collect its
 * reply, and `finish` removes it, tells the owner and starts the next. The queue is touched only
 * under the model's lock. Callbacks first ask `running` whether their task is still in front, so
 * those of a cancelled request come to nothing.
 */
#include "sync/cloud/ZVPlaylistSync.h"

#include "comm/corehttp/CHttpTask.h"
#include "comm/request/QueryText.h"
#include "comm/request/ReplyLimits.h"
#include "platform/Dispatch.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"
#include "user/UserManager.h"

namespace zvsync {
namespace {

constexpr qsizetype kLongestAddress = 2047;

QString addressFor(const CUserInfo& user, bool compress)
{
    return zv::serviceAddress("playlists") +
           zv::formatQuery(
               "pl.svc?op=ucheck&bigid=1&uid=%1&sid=%2&fmt=mobile&compress=%3&encode=utf-8&fpay=1&overseas=1",
               user.GetUid(), user.sid, QString(compress ? "yes" : "no"));
}

} // namespace

std::shared_ptr<CHttpRequest> syncRequest(const QString& address, const QByteArray& body)
{
    const auto request = CHttpRequest::Create(address, zv::http::Method::Post);
    request->SetPostData(body);
    request->SetLargestReply(zv::limits::kSyncReply);
    return request;
}

bool ZVPlaylistSync::Send(ZVSyncDelegate* owner, const Lists& lists, const Lists& moreLists, bool compress)
{
    // Held to the end, so that the user check, the ids and the queueing all see the same state of
    // the model.
    const auto lock = model_.Lock();
    const CUserInfo user = UserManager::GetUserMgr().GetUser();
    if (user.status != LoginStatus::SignedIn || user.GetUid() != model_.GetOwner())
        return false;

    QString body;
    for (const Lists* collection : {&lists, &moreLists}) {
        for (const CPlayListInfo& list : *collection) {
            // A list that cannot be read must not go out as an empty one.
            const auto ids = model_.GetServiceIds(list);
            if (!ids)
                return false;
            body += syncLine(list, *ids);
        }
    }
    const QString address = addressFor(user, compress);
    if (body.isEmpty() || address.toUtf8().size() > kLongestAddress)
        return false;
    qCDebug(zv::trace, "%s", qUtf8Printable(body));

    queue_.push_back({owner, compress, CHttpTask::Create(syncRequest(address, body.toUtf8()), this)});
    SendNext();
    return true;
}

void ZVPlaylistSync::CancelRequests(const ZVSyncDelegate* owner)
{
    const auto lock = model_.Lock();
    // Only the front request can have been started, so the owner's others need no more than
    // removal from the queue.
    if (!queue_.empty() && queue_.front().owner == owner)
        queue_.front().task->Cancel();
    std::erase_if(queue_, [owner](const CSyncRequest& request) { return request.owner == owner; });
    SendNext();
}

void ZVPlaylistSync::SendNext()
{
    if (queue_.empty())
        return;
    const std::shared_ptr<CHttpTask> task = queue_.front().task;
    // The state check lets this be called at any time: a front task that is already under way is
    // left alone. A failed start is reported from the background, so the owner is not called
    // inside `Send`, and the captured pointer keeps the task alive until then.
    if (task->GetState() == CHttpTask::State::Created && !task->StartAsync())
        zv::runInBackground([this, task] { finish(*task, SyncCode::TransferFailed); });
}

// The caller must hold the model's lock, and the pointer is good only until the queue changes.
ZVPlaylistSync::CSyncRequest* ZVPlaylistSync::running(const CHttpTask& task)
{
    return !queue_.empty() && queue_.front().task.get() == &task ? &queue_.front() : nullptr;
}

bool ZVPlaylistSync::OnHttpData(CHttpTask& task, const QByteArray& chunk, qint64)
{
    const auto lock = model_.Lock();
    CSyncRequest* request = running(task);
    if (!request)
        return false;
    request->reply += chunk;
    return true;
}

void ZVPlaylistSync::OnHttpFail(CHttpTask& task, const QString&)
{
    finish(task, SyncCode::TransferFailed);
}

void ZVPlaylistSync::OnHttpComplete(CHttpTask& task)
{
    auto lock = model_.Lock();
    if (!running(task))
        return;
    // Copied because the queue may change as soon as the lock is released, while the reply is
    // still being read.
    const CSyncRequest request = *running(task);
    lock.unlock();

    SyncReply reply = readSyncReply(request.reply, request.compress);
    for (CSyncListResult& list : reply.lists) {
        const std::scoped_lock forThisList(lock);
        // Asked again for each list, since the request may have been cancelled while the lock was
        // free.
        if (running(task))
            request.owner->OnListResult(std::move(list));
    }
    finish(task, reply.code);
}

void ZVPlaylistSync::finish(const CHttpTask& task, SyncCode code)
{
    const auto lock = model_.Lock();
    if (!running(task))
        return;
    ZVSyncDelegate* owner = queue_.front().owner;
    // Removed before the owner is told, so that the callback finds the queue without the finished
    // request.
    queue_.pop_front();
    if (code == SyncCode::Success)
        owner->OnSyncFinish();
    else
        owner->OnSyncFail(code);
    SendNext();
}

} // namespace zvsync
