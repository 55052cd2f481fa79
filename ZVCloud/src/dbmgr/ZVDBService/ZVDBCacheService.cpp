/*
 * Carries out the changes to song files and tasks that span several rows, and passes single
 * queries on to the table classes. A download is a row in each of two tables, tied by the task's
 * `fkey`, which holds the id of the file's row; changing both in one transaction keeps them in
 * step. Some methods here call others that open a transaction too, so `Transaction` has to allow
 * nesting.
 */
#include "dbmgr/ZVDBService/ZVDBCacheService.h"

#include "platform/Shared.h"

namespace zvsync {

ZVDBCacheService& ZVDBCacheService::GetInstance()
{
    return zv::shared<ZVDBCacheService>();
}

// The file goes in first because the task needs its new id as `fkey`. A type or key set by the
// caller is overwritten, and a rollback does not undo that in the caller's record.
bool ZVDBCacheService::AddDownloadTask(CMusicResources& resource, CTaskInfo& task)
{
    return Transaction([&] {
        if (!files()->InsertResource(resource))
            return false;
        task.type = CTaskInfo::kDownload;
        task.fkey = resource.id;
        return tasks()->InsertTask(task);
    });
}

bool ZVDBCacheService::AddDownloadTasks(std::span<CMusicResources> resources, std::span<CTaskInfo> newTasks)
{
    return Transaction([&] {
        // With three files and two tasks, two pairs are added and the third file is passed over
        // without an error. Empty lists succeed.
        for (size_t i = 0; i < std::min(resources.size(), newTasks.size()); ++i) {
            if (!AddDownloadTask(resources[i], newTasks[i]))
                return false;
        }
        return true;
    });
}

bool ZVDBCacheService::RemoveDownloadTask(const CTaskInfo& task, bool withResource)
{
    // Compares the record as passed, not the stored row: 50 of 100 gives false and removes
    // nothing, while 0 of 0 counts as reached.
    if (!withResource)
        return task.progress == task.total_size && RemoveTask(task.id);
    return Transaction([&] { return RemoveTask(task.id) && RemoveResource(task.fkey); });
}

// Needs only the id of the file's row, which its download tasks carry as their key. The type is
// given as well, so tasks of other types with the same number are not meant.
bool ZVDBCacheService::RemoveDownloadTaskOfResource(qint64 resource)
{
    return Transaction(
        [&] { return tasks()->DeleteTasksByKey(CTaskInfo::kDownload, resource) && RemoveResource(resource); });
}

bool ZVDBCacheService::UpdateDownloadTask(const CMusicResources& resource, const CTaskInfo& task)
{
    return Transaction([&] { return UpdateResource(resource) && UpdateTask(task); });
}

// `resource` serves twice: as the id of the file's row and as the key of its download task.
bool ZVDBCacheService::SetDownloadStart(qint64 resource, const QString& start, int state)
{
    return Transaction([&] {
        return files()->UpdateResourceStart(resource, start) &&
               SetTaskStateOfKey(resource, CTaskInfo::kDownload, state);
    });
}

bool ZVDBCacheService::SetDownloadEnd(qint64 resource, const QString& end, int state)
{
    return Transaction([&] {
        return files()->UpdateResourceEnd(resource, end) && SetTaskStateOfKey(resource, CTaskInfo::kDownload, state);
    });
}

bool ZVDBCacheService::SetDownloadProgress(qint64 resource, int progress, int total)
{
    // 0 of 0 stores the progress alone, while 100 of 100 also marks the file. A later, lower
    // progress does not take the mark away.
    const bool finished = progress == total && total != 0;
    return Transaction([&] {
        return tasks()->UpdateTaskProgressByKey(resource, CTaskInfo::kDownload, progress, total) &&
               (!finished || files()->UpdateResourceCompleted(resource, true));
    });
}

// The queries that join a task with its file belong to the class for files, so this reader and the
// ones after it ask `files()` and not `tasks()`.
std::optional<DownloadTaskRecord> ZVDBCacheService::GetDownloadTaskOfSong(qint64 rid, int bitrate) const
{
    return files()->SelectDownloadOfSong(rid, bitrate);
}

Rows<DownloadTaskRecord> ZVDBCacheService::GetFinishedDownloadTasks() const
{
    return files()->SelectFinishedDownloadTasks();
}

Rows<DownloadTaskRecord> ZVDBCacheService::GetUnfinishedDownloadTasks() const
{
    return files()->SelectUnfinishedDownloadTasks();
}

Rows<DownloadTaskRecord> ZVDBCacheService::GetOtherTasksUpTo(int limit) const
{
    return files()->SelectOtherTasksUpTo(limit);
}

// The optional keeps a count of 0 apart from having no answer.
std::optional<int> ZVDBCacheService::GetFinishedDownloadTaskCount() const
{
    return files()->CountFinishedDownloadTasks();
}

std::optional<int> ZVDBCacheService::GetUnfinishedDownloadTaskCount() const
{
    return files()->CountUnfinishedDownloadTasks();
}

bool ZVDBCacheService::AddTasks(std::span<CTaskInfo> newTasks)
{
    return Transaction([&] { return tasks()->InsertTasks(newTasks); });
}

bool ZVDBCacheService::UpdateTasks(std::span<const CTaskInfo> changed)
{
    return Transaction([&] { return tasks()->UpdateTaskRows(changed); });
}

std::optional<CTaskInfo> ZVDBCacheService::GetTaskOfKey(int type, qint64 key) const
{
    return tasks()->SelectTaskByKey(type, key);
}

Rows<CTaskInfo> ZVDBCacheService::GetTasksOfTypeInState(int type, int state) const
{
    return tasks()->SelectTasksByTypeAndState(type, state);
}

Rows<CTaskInfo> ZVDBCacheService::GetUnfinishedTasksOfType(int type) const
{
    return tasks()->SelectUnfinishedTasksByType(type);
}

bool ZVDBCacheService::AddResources(std::span<CMusicResources> resources)
{
    return Transaction([&] { return files()->InsertResources(resources); });
}

bool ZVDBCacheService::ImportLocalFiles(std::span<CMusicResources> resources)
{
    // A file that is already stored counts as success and is left as it is. A new one gets its id
    // from the insert, and only then can that id, say 57, be written as its song id. `SetRidToId`
    // receives the id alone, so it cannot change `rid` in the caller's record.
    const auto add = [this](CMusicResources& resource) {
        return files()->HasLocalFileRow(resource.file) || (AddResource(resource) && files()->SetRidToId(resource.id));
    };
    return Transaction([&] { return std::ranges::all_of(resources, add); });
}

bool ZVDBCacheService::ReplaceOwner16Resources(std::span<CMusicResources> resources)
{
    // Removal and adding share a transaction, so if the new rows fail, the old ones are still
    // there.
    return Transaction([&] { return RemoveOwner16Resources() && AddResources(resources); });
}

bool ZVDBCacheService::UpdateResources(std::span<const CMusicResources> resources)
{
    return Transaction([&] { return files()->UpdateResourceRows(resources); });
}

std::optional<CMusicResources> ZVDBCacheService::GetResourceOfFile(const QString& file) const
{
    return files()->SelectResourceByFile(file);
}

std::optional<CMusicResources> ZVDBCacheService::GetPlayableResource(qint64 rid) const
{
    return files()->SelectPlayableResource(rid);
}

std::optional<CMusicResources> ZVDBCacheService::FindResource(qint64 rid, const QString& title, const QString& artist,
                                                              SongKind kind) const
{
    return files()->SelectResourceByText(rid, title, artist, kind);
}

std::optional<CMusicResources> ZVDBCacheService::GetResourceWithOwnerBits(qint64 rid, int mask) const
{
    return files()->SelectResourceWithOwnerBits(rid, mask);
}

std::optional<CMusicResources> ZVDBCacheService::GetLatestResourceOfSong(qint64 rid, int bitrate) const
{
    return files()->SelectLatestResourceOfSong(rid, bitrate);
}

std::optional<CMusicResources> ZVDBCacheService::GetBestFileOfSong(qint64 rid, SongKind kind) const
{
    return files()->SelectBestFileOfSong(rid, kind);
}

std::optional<CMusicResources> ZVDBCacheService::GetFileOfSongAtRate(qint64 rid, int bitrate, SongKind kind) const
{
    return files()->SelectFileOfSongAtRate(rid, bitrate, kind);
}

Rows<CMusicResources> ZVDBCacheService::GetResourcesOfSong(qint64 rid) const
{
    return files()->SelectResourcesOfSong(rid);
}

Rows<CMusicResources> ZVDBCacheService::GetResourcesByIds(const std::vector<qint64>& ids) const
{
    return files()->SelectResourcesByIds(ids);
}

Rows<CMusicResources> ZVDBCacheService::GetCachedFilesOfSong(qint64 rid) const
{
    return files()->SelectCachedFilesOfSong(rid);
}

} // namespace zvsync
