/*
 * Offers one shared service for three tables: tasks, song files and skins. The inline methods hand
 * a single call to a table class and open no transaction themselves, so methods that change
 * several rows can combine them inside one. Two calls in a row from outside are therefore separate
 * changes; whoever needs them to succeed together has to use or add a method that wraps both.
 */
#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoMusicResource.h"
#include "dbmgr/ZVDao/ZVDaoSkinResource.h"
#include "dbmgr/ZVDao/ZVDaoTask.h"

namespace zvsync {

/// Song files, the tasks that fetch them, and skins. The table classes describe each query; whatever changes several
/// rows changes all of them or none.
class ZVDBCacheService : public ZVDBService {
public:
    // The object belongs to `zv::shared`; callers only borrow it.
    static ZVDBCacheService& GetInstance();

    // Downloads: a task joined with its file.
    /// Both records receive their ids, and the task its type and key.
    bool AddDownloadTask(CMusicResources& resource, CTaskInfo& task);
    /// Pair by pair, until either list ends.
    bool AddDownloadTasks(std::span<CMusicResources> resources, std::span<CTaskInfo> newTasks);
    /// Without its file's row, only a task whose progress has reached its total is removed.
    bool RemoveDownloadTask(const CTaskInfo& task, bool withResource);
    // Removes the file's row together with its download tasks, for callers who know the row's id
    // but have no task record.
    bool RemoveDownloadTaskOfResource(qint64 resource);
    // Use this when a change touches both the file and its task; the two single updates could
    // leave one done and the other not.
    bool UpdateDownloadTask(const CMusicResources& resource, const CTaskInfo& task);
    // Here and in the next two methods, `resource` is the id of the file's row, which
    // AddDownloadTask stored as the task's key.
    bool SetDownloadStart(qint64 resource, const QString& start, int state);
    bool SetDownloadEnd(qint64 resource, const QString& end, int state);
    /// Reaching a total other than 0 marks the file complete.
    bool SetDownloadProgress(qint64 resource, int progress, int total);
    // Takes the song's id and a rate, not the id of a file's row.
    [[nodiscard]] std::optional<DownloadTaskRecord> GetDownloadTaskOfSong(qint64 rid, int bitrate) const;
    [[nodiscard]] Rows<DownloadTaskRecord> GetFinishedDownloadTasks() const;
    [[nodiscard]] Rows<DownloadTaskRecord> GetUnfinishedDownloadTasks() const;
    [[nodiscard]] Rows<DownloadTaskRecord> GetOtherTasks() const { return files()->SelectOtherTasks(); }
    [[nodiscard]] Rows<DownloadTaskRecord> GetOtherTasksUpTo(int limit) const;
    // An empty optional is no count at all and must not be read as 0.
    [[nodiscard]] std::optional<int> GetDownloadTaskCount() const { return files()->CountDownloadTasks(); }
    [[nodiscard]] std::optional<int> GetFinishedDownloadTaskCount() const;
    [[nodiscard]] std::optional<int> GetUnfinishedDownloadTaskCount() const;
    [[nodiscard]] std::optional<int> GetOtherTaskCount() const { return files()->CountOtherTasks(); }

    // Tasks.
    bool AddTask(CTaskInfo& task) { return tasks()->InsertTask(task); }
    // All or none, whereas calling AddTask in a loop keeps what went in before a failure.
    bool AddTasks(std::span<CTaskInfo> newTasks);
    bool UpdateTask(const CTaskInfo& task) { return tasks()->UpdateTaskRow(task); }
    bool UpdateTasks(std::span<const CTaskInfo> changed);
    bool SetTaskState(qint64 id, int state) { return tasks()->UpdateTaskState(id, state); }
    // The key comes before the type here but after it in GetTaskOfKey. Both are integers, so
    // swapped arguments would still compile.
    bool SetTaskStateOfKey(qint64 key, int type, int state) { return tasks()->UpdateTaskStateByKey(key, type, state); }
    // Stores the numbers only. Unlike SetDownloadProgress, it does not mark the file complete when
    // the total is reached.
    bool SetTaskProgress(qint64 id, int progress, int total)
    {
        return tasks()->UpdateTaskProgress(id, progress, total);
    }
    // Removes the task whatever its progress, and leaves the file's row in place.
    bool RemoveTask(qint64 id) { return tasks()->DeleteTaskById(id); }
    bool RemoveTasks(const std::vector<qint64>& ids) { return tasks()->DeleteTasksByIds(ids); }
    // Asks the task table alone; the rows of the files stay.
    bool RemoveAllTasks() { return tasks()->DeleteEveryTask(); }
    bool RemoveTasksInState(int state) { return tasks()->DeleteTasksByState(state); }
    [[nodiscard]] std::optional<CTaskInfo> GetTask(qint64 id) const { return tasks()->SelectTaskById(id); }
    // Type first, then key: the reverse of SetTaskStateOfKey.
    [[nodiscard]] std::optional<CTaskInfo> GetTaskOfKey(int type, qint64 key) const;
    [[nodiscard]] Rows<CTaskInfo> GetTasksOfType(int type) const { return tasks()->SelectTasksByType(type); }
    [[nodiscard]] Rows<CTaskInfo> GetTasksInState(int state) const { return tasks()->SelectTasksByState(state); }
    [[nodiscard]] Rows<CTaskInfo> GetTasksOfTypeInState(int type, int state) const;
    [[nodiscard]] Rows<CTaskInfo> GetUnfinishedTasksOfType(int type) const;
    [[nodiscard]] Rows<CTaskInfo> GetAllTasks() const { return tasks()->SelectAllTasks(); }

    // Song files.
    bool AddResource(CMusicResources& resource) { return files()->InsertResource(resource); }
    // One failure undoes the whole batch.
    bool AddResources(std::span<CMusicResources> resources);
    /// Adds the files that are not stored yet, each with its row id as its song id.
    bool ImportLocalFiles(std::span<CMusicResources> resources);
    // Puts the given rows in place of those that RemoveOwner16Resources deletes, or leaves the old
    // ones if that fails.
    bool ReplaceOwner16Resources(std::span<CMusicResources> resources);
    bool RemoveOwner16Resources() { return files()->DeleteOwner16Rows(); }
    // Does not touch tasks that hold this id as their key. RemoveDownloadTaskOfResource removes
    // the download tasks as well.
    bool RemoveResource(qint64 id) { return files()->DeleteResourceById(id); }
    bool UpdateResource(const CMusicResources& resource) { return files()->UpdateResourceRow(resource); }
    bool UpdateResources(std::span<const CMusicResources> resources);
    bool SetResourceOwner(qint64 id, int owner) { return files()->UpdateResourceOwner(id, owner); }
    bool SetResourceDir(qint64 id, int dir) { return files()->UpdateResourceDir(id, dir); }

    // `id` names one row, while `rid` names a song that can have several rows, for instance at
    // different rates. For files from ImportLocalFiles the two numbers are equal, so mixing them
    // up can go unnoticed there.
    [[nodiscard]] std::optional<CMusicResources> GetResource(qint64 id) const
    {
        return files()->SelectResourceById(id);
    }
    [[nodiscard]] std::optional<CMusicResources> GetResourceOfFile(const QString& file) const;
    [[nodiscard]] std::optional<CMusicResources> GetPlayableResource(qint64 rid) const;
    [[nodiscard]] std::optional<CMusicResources> FindResource(qint64 rid, const QString& title, const QString& artist,
                                                              SongKind kind) const;
    [[nodiscard]] std::optional<CMusicResources> GetResourceWithOwnerBits(qint64 rid, int mask) const;
    [[nodiscard]] std::optional<CMusicResources> GetLatestResourceOfSong(qint64 rid, int bitrate) const;
    [[nodiscard]] std::optional<CMusicResources> GetBestFileOfSong(qint64 rid, SongKind kind) const;
    [[nodiscard]] std::optional<CMusicResources> GetFileOfSongAtRate(qint64 rid, int bitrate, SongKind kind) const;
    [[nodiscard]] Rows<CMusicResources> GetResourcesOfSong(qint64 rid) const;
    [[nodiscard]] Rows<CMusicResources> GetResourcesByIds(const std::vector<qint64>& ids) const;
    [[nodiscard]] Rows<CMusicResources> GetCachedFilesOfSong(qint64 rid) const;
    [[nodiscard]] Rows<CMusicResources> GetFileRows() const { return files()->SelectFileRows(); }
    [[nodiscard]] Rows<CMusicResources> GetKeptRows() const { return files()->SelectKeptRows(); }
    [[nodiscard]] Rows<CMusicResources> GetKeptSongsBestRate() const { return files()->SelectKeptSongsBestRate(); }
    [[nodiscard]] Rows<CMusicResources> GetDownloadedSongs() const { return files()->SelectDownloadedSongs(); }
    [[nodiscard]] Rows<CMusicResources> GetDownloadedBestRate() const { return files()->SelectDownloadedBestRate(); }
    // These counts and the lists above are separate queries, so a change made between two calls
    // can make a count disagree with its list.
    [[nodiscard]] std::optional<int> GetFileRowCount() const { return files()->CountFileRows(); }
    [[nodiscard]] std::optional<int> GetKeptRowCount() const { return files()->CountKeptRows(); }
    [[nodiscard]] std::optional<int> GetKeptSongCount() const { return files()->CountKeptSongs(); }
    [[nodiscard]] std::optional<int> GetDownloadedSongCount() const { return files()->CountDownloadedSongs(); }

    // Skins.
    bool AddSkin(CSkinInfo& skin) { return skins()->InsertSkin(skin); }
    bool RemoveSkin(qint64 id) { return skins()->DeleteSkinById(id); }
    bool UpdateSkin(const CSkinInfo& skin) { return skins()->UpdateSkinRow(skin); }
    [[nodiscard]] std::optional<CSkinInfo> GetSkin(qint64 id) const { return skins()->SelectSkinById(id); }
    [[nodiscard]] Rows<CSkinInfo> GetSkins() const { return skins()->SelectAllSkins(); }

private:
    // Each use fetches the table anew. In the one-line methods above the result is a temporary
    // that goes when the statement is done, so no table is kept between calls.
    [[nodiscard]] Locked<ZVDaoTask> tasks() const { return table<ZVDaoTask>(); }
    [[nodiscard]] Locked<ZVDaoMusicResource> files() const { return table<ZVDaoMusicResource>(); }
    [[nodiscard]] Locked<ZVDaoSkinResource> skins() const { return table<ZVDaoSkinResource>(); }
};

} // namespace zvsync
