#include "dbmgr/ZVDao/ZVDaoTask.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CTaskInfo> kTasks("task", {{"id", &CTaskInfo::id},
                                                   {"name", &CTaskInfo::name},
                                                   {"type", &CTaskInfo::type},
                                                   {"fkey", &CTaskInfo::fkey},
                                                   {"total_size", &CTaskInfo::total_size},
                                                   {"progress", &CTaskInfo::progress},
                                                   {"state", &CTaskInfo::state}});

} // namespace

const zv::sqlite::Table<CTaskInfo>& taskTable()
{
    return kTasks;
}

bool ZVDaoTask::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS task (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
        "type INTEGER NOT NULL, fkey INTEGER NOT NULL, total_size INTEGER DEFAULT 0, progress INTEGER DEFAULT 0, "
        "state INTEGER);"
        "CREATE INDEX IF NOT EXISTS index_type_fkey ON task (type, fkey)");
}

bool ZVDaoTask::InsertTask(CTaskInfo& task) const
{
    return db_.insert(kTasks, task);
}

bool ZVDaoTask::InsertTasks(std::span<CTaskInfo> tasks) const
{
    return db_.insertAll(kTasks, tasks);
}

bool ZVDaoTask::DeleteTaskById(qint64 id) const
{
    return db_.run("DELETE FROM task WHERE id = ?", id);
}

bool ZVDaoTask::DeleteTasksByKey(int type, qint64 key) const
{
    return db_.run("DELETE FROM task WHERE type = ? AND fkey = ?", type, key);
}

bool ZVDaoTask::DeleteTasksByIds(const std::vector<qint64>& ids) const
{
    return db_.run("DELETE FROM task WHERE id IN (SELECT value FROM json_each(?))", ids);
}

bool ZVDaoTask::DeleteEveryTask() const
{
    return db_.run("DELETE FROM task");
}

bool ZVDaoTask::DeleteTasksByState(int state) const
{
    return db_.run("DELETE FROM task WHERE state = ?", state);
}

bool ZVDaoTask::UpdateTaskState(qint64 id, int state) const
{
    return db_.run("UPDATE task SET state = ? WHERE id = ?", state, id);
}

bool ZVDaoTask::UpdateTaskStateByKey(qint64 key, int type, int state) const
{
    return db_.run("UPDATE task SET state = ? WHERE type = ? AND fkey = ?", state, type, key);
}

bool ZVDaoTask::UpdateTaskProgress(qint64 id, int progress, int total) const
{
    return db_.run("UPDATE task SET total_size = ?, progress = ? WHERE id = ?", total, progress, id);
}

bool ZVDaoTask::UpdateTaskProgressByKey(qint64 key, int type, int progress, int total) const
{
    return db_.run("UPDATE task SET total_size = ?, progress = ? WHERE type = ? AND fkey = ?", total, progress, type,
                   key);
}

bool ZVDaoTask::UpdateTaskRow(const CTaskInfo& task) const
{
    return db_.update(kTasks, task);
}

bool ZVDaoTask::UpdateTaskRows(std::span<const CTaskInfo> tasks) const
{
    return std::ranges::all_of(tasks, [this](const CTaskInfo& task) { return UpdateTaskRow(task); });
}

std::optional<CTaskInfo> ZVDaoTask::SelectTaskById(qint64 id) const
{
    return db_.row(kTasks, kTasks.select() + " WHERE id = ?", id);
}

std::optional<CTaskInfo> ZVDaoTask::SelectTaskByKey(int type, qint64 key) const
{
    return db_.row(kTasks, kTasks.select() + " WHERE type = ? AND fkey = ?", type, key);
}

Rows<CTaskInfo> ZVDaoTask::SelectTasksByType(int type) const
{
    return db_.rows(kTasks, kTasks.select() + " WHERE type = ?", type);
}

Rows<CTaskInfo> ZVDaoTask::SelectTasksByState(int state) const
{
    return db_.rows(kTasks, kTasks.select() + " WHERE state = ?", state);
}

Rows<CTaskInfo> ZVDaoTask::SelectTasksByTypeAndState(int type, int state) const
{
    return db_.rows(kTasks, kTasks.select() + " WHERE type = ? AND state = ? ORDER BY id DESC", type, state);
}

Rows<CTaskInfo> ZVDaoTask::SelectUnfinishedTasksByType(int type) const
{
    return db_.rows(kTasks, kTasks.select() + " WHERE type = ? AND (progress != total_size OR total_size = 0)", type);
}

Rows<CTaskInfo> ZVDaoTask::SelectAllTasks() const
{
    return db_.rows(kTasks, kTasks.select());
}

} // namespace zvsync
