#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CTaskInfo.h"

namespace zvsync {

/// The mapping of "task", which the joins of ZVDaoMusicResource read too.
const zv::sqlite::Table<CTaskInfo>& taskTable();

/// "task": work in progress on rows of other tables.
class ZVDaoTask : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertTask(CTaskInfo& task) const;
    bool InsertTasks(std::span<CTaskInfo> tasks) const;

    bool DeleteTaskById(qint64 id) const;
    bool DeleteTasksByKey(int type, qint64 key) const;
    bool DeleteTasksByIds(const std::vector<qint64>& ids) const;
    bool DeleteEveryTask() const;
    bool DeleteTasksByState(int state) const;

    bool UpdateTaskState(qint64 id, int state) const;
    bool UpdateTaskStateByKey(qint64 key, int type, int state) const;
    bool UpdateTaskProgress(qint64 id, int progress, int total) const;
    bool UpdateTaskProgressByKey(qint64 key, int type, int progress, int total) const;
    bool UpdateTaskRow(const CTaskInfo& task) const;
    bool UpdateTaskRows(std::span<const CTaskInfo> tasks) const;

    [[nodiscard]] std::optional<CTaskInfo> SelectTaskById(qint64 id) const;
    [[nodiscard]] std::optional<CTaskInfo> SelectTaskByKey(int type, qint64 key) const;
    [[nodiscard]] Rows<CTaskInfo> SelectTasksByType(int type) const;
    [[nodiscard]] Rows<CTaskInfo> SelectTasksByState(int state) const;
    [[nodiscard]] Rows<CTaskInfo> SelectTasksByTypeAndState(int type, int state) const;
    [[nodiscard]] Rows<CTaskInfo> SelectUnfinishedTasksByType(int type) const;
    [[nodiscard]] Rows<CTaskInfo> SelectAllTasks() const;
};

} // namespace zvsync
