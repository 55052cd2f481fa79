/*
 * Opens one shared database connection on first use and lends it, with its lock, to the service
 * objects. Constructing a service runs `Init`, which opens the file, has the schema prepared and
 * raises `ready` last; `CloseDB` lowers it again. `Transaction` runs its work under that same
 * lock.
 */
#include "dbmgr/ZVDBService/ZVDBService.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/config/CRuntimeConfig.h"
#include "dbmgr/ZVDBService/CloudSchema.h"
#include "dbmgr/ZVDBService/ZVDBCacheService.h"
#include "platform/Shared.h"

namespace zvsync {
namespace {

struct Connection {
    /// Making the application information makes the data folder and sets the file's path.
    Connection() { CAppInfo::GetInstance(); }

    CLock lock;
    zv::sqlite::Database db;
    std::atomic<bool> ready = false;
    std::atomic<int> openedVersion = CloudSchema::kCurrentVersion;
};

Connection& connection()
{
    return zv::shared<Connection>();
}

} // namespace

ZVDBService::ZVDBService() : lock_(connection().lock), db_(connection().db)
{
    Init();
}

void ZVDBService::Init()
{
    // Tested before locking: the thread that holds the lock may be waiting for the very service being made here.
    Connection& shared = connection();
    if (shared.ready)
        return;

    CRuntimeConfig& config = CRuntimeConfig::GetInstance();
    const CAutoLock lock(shared.lock);
    // `ready` is tested again because another thread may have opened the file while this one
    // waited for the lock.
    if (shared.ready || !shared.db.open(config.GetDbPath()))
        return;

    const auto foundVersion = CloudSchema(shared.db).Prepare();
    // Closing after a failed preparation lets a later `Init` start over from the open, since
    // `ready` is still false.
    if (!foundVersion) {
        shared.db.close();
        return;
    }
    config.SetDbNew(false);
    shared.openedVersion = *foundVersion;
    // Set last, because a thread that reads true in the unlocked test goes on without waiting.
    shared.ready = true;
}

int ZVDBService::GetOpenedDBVersion()
{
    return connection().openedVersion;
}

bool ZVDBService::CloseDB()
{
    Connection& shared = connection();
    const CAutoLock lock(shared.lock);
    shared.db.close();
    return shared.ready.exchange(false);
}

bool ZVDBService::Transaction(const std::function<bool()>& work, std::source_location origin)
{
    const CAutoLock lock(lock_);
    return db_.transaction(work, origin);
}

void openCoreDatabase()
{
    CAppInfo::GetInstance().OpenCoreDatabase([] {
        ZVDBCacheService::GetInstance();
        return ZVDBService::GetOpenedDBVersion();
    });
}

} // namespace zvsync
