#pragma once

#include "platform/Shared.h"
#include "sync/cloud/CObserverSync.h"

#include <QObject>

namespace zvsync {
class CSyncManager;
}

/// The application's handle on the cloud synchronisation. From its creation on it follows CUserInfoManager: it loads
/// and resets the lists, and starts and stops synchronising. So create it before anybody signs in.
///
/// For the main thread.
class CloudManager : public QObject, private zvsync::CObserverSync {
    Q_OBJECT

public:
    static CloudManager& Instance() { return zv::shared<CloudManager>(); }

    CloudManager();
    void shutDown();

    /// False when the request could not be sent; true also when one is running already or nobody is signed in.
    bool SyncNow();
    void CancelSync();
    [[nodiscard]] zvsync::SyncState GetSyncState() const;

    /// The periodic synchronisation.
    void StartSyncThread();
    void StopSyncThread();

    // These two reset CPlaylistManager as well.
    void LoadUser(const QString& uid, bool merge);
    void ResetUser();
    void MergeAnonymousLists();

Q_SIGNALS:
    // Always in a later turn of the event loop, in pairs; the end comes after the playlist notifications that the
    // synchronisation caused.
    void syncStarted(const QString& uid);
    void syncEnded(zvsync::SyncCode code, const QString& uid);

private:
    void OnSyncStart(const QString& uid) override;
    void OnSyncEnd(zvsync::SyncCode code, const QString& uid) override;

    zvsync::CSyncManager& engine_;
};
