#pragma once

#include "comm/thread/CLock.h"
#include "platform/sqlite/Database.h"

namespace zvsync {

/// The base of the services of "cloud.db". They share one connection and one recursive lock, which each operation
/// holds throughout, so any thread may call them. It is the innermost lock: callers may hold their own.
///
/// A failure writes an error line and gives false or nothing.
class ZVDBService {
public:
    /// Opens the file, creating or upgrading it as needed, unless it is open. Each service does so when first used.
    static void Init();
    /// The schema version that the file had before an upgrade at this start; otherwise the current one.
    [[nodiscard]] static int GetOpenedDBVersion();
    /// False when it was not open. Every operation fails until the next `Init`.
    static bool CloseDB();

    /// Makes the service calls in `work` one change, kept only if `work` answers true and the commit succeeds.
    /// The database lock is held meanwhile, so `work` must take no other.
    bool Transaction(const std::function<bool()>& work, std::source_location origin = std::source_location::current());

protected:
    /// A table object that holds the database lock for as long as it lives.
    template <class Dao>
    class Locked {
    public:
        Locked(CLock& lock, zv::sqlite::Database& db) : held_(lock), dao_(db) {}
        const Dao* operator->() const { return &dao_; }

    private:
        CAutoLock held_;
        Dao dao_;
    };

    ZVDBService();
    ~ZVDBService() = default;

    template <class Dao>
    [[nodiscard]] Locked<Dao> table() const
    {
        return {lock_, db_};
    }

private:
    CLock& lock_;
    zv::sqlite::Database& db_;
};

/// The last step of the core library's start-up: opens "cloud.db" and lets CAppInfo clean up after an upgrade.
void openCoreDatabase();

} // namespace zvsync
