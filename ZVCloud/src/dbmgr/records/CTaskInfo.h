#pragma once

#include "dbmgr/records/CMusicResources.h"

namespace zvsync {

/// A piece of work on another row: a row of "task".
struct CTaskInfo {
    /// The type of a task that fetches a song file; its `fkey` is a row id of "musicResource".
    static constexpr int kDownload = 0;

    qint64 id = 0;
    QString name;
    int type = kDownload;
    qint64 fkey = 0;
    int total_size = 0; ///< 0 until known.
    int progress = 0;   ///< The task is finished when this equals a known total.
    int state = 0;      ///< The caller's own value.

    bool operator==(const CTaskInfo&) const = default;
};

/// A download task with the file it fetches.
struct DownloadTaskRecord {
    CTaskInfo task;
    CMusicResources resource;
};

} // namespace zvsync
