#pragma once

#include <QString>

namespace zvsync {

enum class SyncState : int { Initial = 0, Syncing = 1, Idle = 2 };

/// How a synchronisation ended.
enum class SyncCode : int {
    Success = 0,
    TransferFailed = 1,
    BadLength = 2, ///< The reply is empty or too long.
    Damaged = 3,
    CannotUnpack = 4,
    ServiceError = 6,
    ParamError = 7,
    UserInvalid = 8, ///< Signs the user out.
    OtherFailure = 9,
    Cancelled = 10,
};

/// Hears the sync engine, on any thread and with the playlist model's lock held.
class CObserverSync {
public:
    virtual void OnSyncStart(const QString& /*uid*/) {}
    virtual void OnSyncEnd(SyncCode code, const QString& uid) = 0;

protected:
    ~CObserverSync() = default;
};

} // namespace zvsync
