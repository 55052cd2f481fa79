/*
 * Joins the account's events to the sync engine and the playlist model. Signals from
 * CUserInfoManager lead to methods that drive the engine or reload the lists. In the other
 * direction the engine calls OnSyncStart and OnSyncEnd, which log at once and then post to the
 * main thread, where the Qt signals are emitted.
 */
#include "sync/CloudManager.h"

#include "comm/statistics/LegacyLog.h"
#include "platform/Log.h"
#include "sync/cloud/CSyncManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "user/CUserInfoManager.h"

using namespace zvsync;

namespace {

// The number of the operation is the index of its name: 3 logs "ADD", and both 5 and 6 log
// "UPDATE". Recent lists, 0 and numbers outside the table log nothing; a negative one becomes huge
// in the cast and fails the upper bound.
void LogListCommand(const CPlayListInfo& list)
{
    constexpr std::array kCommands{"", "CHECK", "MERGE", "ADD", "DELETE", "UPDATE", "UPDATE"};
    if (const auto op = size_t(list.op); list.type != PlaylistType::Recent && op > 0 && op < kCommands.size())
        LogCloudCommand(kCommands[op], list.title, list.uid);
}

} // namespace

CloudManager::CloudManager() : engine_(CSyncManager::Instance())
{
    // Called for its side effect: the playlist manager exists before this object begins to observe
    // the engine.
    CPlaylistManager::Instance();
    engine_.AddObserver(this);

    const auto* users = &CUserInfoManager::Instance();
    connect(users, &CUserInfoManager::syncCancelRequested, this, &CloudManager::CancelSync);
    connect(users, &CUserInfoManager::syncStopRequested, this, &CloudManager::StopSyncThread);
    connect(users, &CUserInfoManager::userResetRequested, this, &CloudManager::ResetUser);
    connect(users, &CUserInfoManager::userLoadRequested, this, [this](const QString& uid) { LoadUser(uid, false); });
    connect(users, &CUserInfoManager::syncStartRequested, this, [this] {
        SyncNow();
        StartSyncThread();
    });
}

void CloudManager::shutDown()
{
    engine_.RemoveObserver(this);
    engine_.shutDown();
}

bool CloudManager::SyncNow()
{
    return engine_.StartSync();
}

void CloudManager::CancelSync()
{
    engine_.CancelSync(false);
}

SyncState CloudManager::GetSyncState() const
{
    return engine_.GetSyncState();
}

void CloudManager::StartSyncThread()
{
    engine_.StartThread();
}

void CloudManager::StopSyncThread()
{
    engine_.StopThread();
}

void CloudManager::LoadUser(const QString& uid, bool merge)
{
    // The lock spans all the steps, so no synchronisation can start between the cancelling and the
    // loading. CancelSync takes the same lock again on this thread.
    auto& model = CSynPlaylistManager::Instance();
    const auto lock = model.Lock();
    CancelSync();
    model.LoadUser(uid, false);
    CPlaylistManager::Instance().Reset();
    if (merge)
        model.MergeAnonymousPlaylists();
}

void CloudManager::ResetUser()
{
    // The periodic run stops before the lists are swapped, and it stays off until StartSyncThread
    // is called again.
    StopSyncThread();
    LoadUser(CUserInfoManager::Instance().GetUidString(), false);
}

void CloudManager::MergeAnonymousLists()
{
    CSynPlaylistManager::Instance().MergeAnonymousPlaylists();
}

void CloudManager::OnSyncStart(const QString& uid)
{
    // StartSync calls this under the model's lock, right after sending, so the logged operations
    // are those of the lists just sent.
    const auto& model = CSynPlaylistManager::Instance();
    std::ranges::for_each(model.GetAllPlaylists(), LogListCommand);
    std::ranges::for_each(model.GetDeletedPlaylists(), LogListCommand);
    zv::postToMain(this, [this, uid] {
        qCDebug(zv::trace, "onSyncStart uid:%s", qUtf8Printable(uid));
        Q_EMIT syncStarted(uid);
    });
}

void CloudManager::OnSyncEnd(SyncCode code, const QString& uid)
{
    // Every code but Success is logged as "FAIL", a cancellation included.
    LogCloudCommand("FINISH", code == SyncCode::Success ? "SUCC" : "FAIL", uid);
    zv::postToMain(this, [this, code, uid] {
        qCDebug(zv::trace, "onSyncEnd errorNO:%d uid:%s", int(code), qUtf8Printable(uid));
        Q_EMIT syncEnded(code, uid);
    });
}
