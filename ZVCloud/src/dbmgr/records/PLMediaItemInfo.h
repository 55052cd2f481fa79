#pragma once

#include "dbmgr/records/CMediaItemInfo.h"

namespace zvsync {

/// A playlist's song with its best completed download; the added fields are empty when it has none.
struct PLMediaItemInfo : CMediaItemInfo {
    qint64 resource_id = 0; ///< Row id in "musicResource".
    QString file;
    int bitrate = 0;
    int owner = 0;
    int dir = 0;
    bool is_completed = false;
};

} // namespace zvsync
