#pragma once

#include "platform/Timer.h"
#include "sync/cloud/ZVPlaylistSync.h"

namespace zvsync {

/// The sync engine: synchronises the signed-in user's lists on demand and every few minutes, whatever became of the
/// time before. Safe from any thread; the playlist model's lock guards it.
class CSyncManager final : private ZVSyncDelegate {
public:
    static CSyncManager& Instance() { return zv::shared<CSyncManager>(); }

    CSyncManager() { StartThread(); }
    void shutDown();

    /// The periodic synchronisation, which runs off the main thread. For an offline user it tries to sign in instead.
    void StartThread();
    void StopThread();

    /// False when the request could not be sent; true also when one is running already or nobody is signed in.
    bool StartSync();
    void CancelSync(bool silent);
    [[nodiscard]] SyncState GetSyncState() const { return state_; }

    void AddObserver(CObserverSync* observer);
    void RemoveObserver(CObserverSync* observer);
    void ClearObservers();

private:
    void OnListResult(CSyncListResult result) override;
    void OnSyncFinish() override;
    void OnSyncFail(SyncCode code) override;

    void waitForTick();
    void OnTimer();
    void end(SyncCode code);

    CSynPlaylistManager& model_ = CSynPlaylistManager::Instance();
    ZVPlaylistSync& sender_ = ZVPlaylistSync::Instance();
    std::vector<CObserverSync*> observers_;
    std::atomic<SyncState> state_ = SyncState::Initial;
    /// Whose synchronisation is running, or ran last.
    QString uid_;
    QString sid_;
    bool periodic_ = false;
    zv::Timer tick_;
};

} // namespace zvsync
