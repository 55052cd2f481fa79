/*
 * Runs one synchronisation at a time, on request or by a timer. StartSync gives the lists to the
 * sender, whose answers come back through OnListResult, and OnSyncFinish or OnSyncFail then leads
 * to end(), which frees the engine and tells the observers. The user and session noted at the
 * start decide whether later answers still count.
 */
#include "sync/cloud/CSyncManager.h"

#include "comm/config/CRuntimeConfig.h"
#include "platform/Log.h"
#include "sync/cloud/ListResults.h"
#include "user/UserManager.h"

namespace zvsync {
namespace {

// A missing, unreadable or non-positive setting gives 300 seconds. It is read before each wait, so
// a changed value counts from the next one.
std::chrono::seconds syncInterval()
{
    constexpr int kUsualSeconds = 300;
    const int seconds = CRuntimeConfig::GetInstance().GetValue(CRuntimeConfig::kCloudSyncTimeKey).toInt();
    return std::chrono::seconds(seconds > 0 ? seconds : kUsualSeconds);
}

} // namespace

void CSyncManager::shutDown()
{
    StopThread();
    CancelSync(true);
}

void CSyncManager::StartThread()
{
    const auto lock = model_.Lock();
    // A second call finds the flag set and leaves the running wait alone.
    if (!std::exchange(periodic_, true))
        waitForTick();
}

void CSyncManager::StopThread()
{
    const auto lock = model_.Lock();
    periodic_ = false;
    tick_.stop();
}

void CSyncManager::waitForTick()
{
    tick_.startOnce(syncInterval(), [this] {
        // The next wait begins before the work, so the outcome of this round cannot break the
        // series.
        waitForTick();
        zv::runInBackground([this] { OnTimer(); });
    });
}

void CSyncManager::OnTimer()
{
    const auto lock = model_.Lock();
    // StopThread may have run between the tick and this background task, so the flag is checked
    // again under the lock.
    if (!periodic_ || state_ == SyncState::Syncing)
        return;
    if (UserManager& users = UserManager::GetUserMgr(); users.GetStatus() == LoginStatus::Offline)
        users.AutoLogin();
    else
        StartSync();
}

bool CSyncManager::StartSync()
{
    const auto lock = model_.Lock();
    const CUserInfo user = UserManager::GetUserMgr().GetUser();
    if (state_ == SyncState::Syncing || user.status != LoginStatus::SignedIn)
        return true;
    // When sending fails, no observer has heard of a start, so none is told of an end.
    if (!sender_.Send(this, model_.GetAllPlaylists(), model_.GetDeletedPlaylists(), true)) {
        state_ = SyncState::Idle;
        return false;
    }

    // The lists were sent under this same lock, so from here on the model's record holds just the
    // changes that the sent lists lack. applyListResult relies on it to spare newer edits.
    model_.ForgetChangesDuringSync();
    state_ = SyncState::Syncing;
    uid_ = model_.GetOwner();
    sid_ = user.sid;
    // The loop runs over a copy, because an observer may add or remove observers from inside the
    // call.
    for (CObserverSync* observer : std::vector(observers_))
        observer->OnSyncStart(uid_);
    return true;
}

void CSyncManager::CancelSync(bool silent)
{
    const auto lock = model_.Lock();
    if (state_ != SyncState::Syncing)
        return;
    sender_.CancelRequests(this);
    // A silent cancel skips OnSyncEnd, as shutDown wants; otherwise the observers hear Cancelled.
    if (silent)
        state_ = SyncState::Idle;
    else
        end(SyncCode::Cancelled);
}

void CSyncManager::AddObserver(CObserverSync* observer)
{
    const auto lock = model_.Lock();
    if (std::ranges::count(observers_, observer) == 0)
        observers_.push_back(observer);
}

void CSyncManager::RemoveObserver(CObserverSync* observer)
{
    const auto lock = model_.Lock();
    std::erase(observers_, observer);
}

void CSyncManager::ClearObservers()
{
    const auto lock = model_.Lock();
    observers_.clear();
}

void CSyncManager::OnListResult(CSyncListResult result)
{
    // Answers for a user who has signed out or been replaced are dropped, or they would change
    // another owner's lists.
    if (UserManager::GetUserMgr().GetStatus() == LoginStatus::SignedIn && model_.GetOwner() == uid_)
        applyListResult(model_, std::move(result));
}

void CSyncManager::OnSyncFinish()
{
    qCDebug(zv::trace, "同步完成");
    end(SyncCode::Success);
}

void CSyncManager::OnSyncFail(SyncCode code)
{
    qWarning("同步失败：code=%d", int(code));
    // The verdict is on the session that asked, not on one that has taken its place.
    if (UserManager& users = UserManager::GetUserMgr(); code == SyncCode::UserInvalid && users.GetSid() == sid_) {
        users.SetPwd(QStringLiteral(""));
        users.ChangeStatus(UserEvent::SessionInvalid);
    }
    end(code);
}

void CSyncManager::end(SyncCode code)
{
    // The state is idle before the observers hear of the end, so one of them may start the next
    // synchronisation at once.
    state_ = SyncState::Idle;
    for (CObserverSync* observer : std::vector(observers_))
        observer->OnSyncEnd(code, uid_);
}

} // namespace zvsync
