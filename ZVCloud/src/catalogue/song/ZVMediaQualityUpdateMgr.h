#pragma once

#include "catalogue/song/MediaItemInfo.h"
#include "platform/Callback.h"

/// Refreshes the offered qualities of songs whose stored ones are overdue.
class ZVMediaQualityUpdateMgr {
public:
    ZVMediaQualityUpdateMgr() = delete;

    /// Asks the service, changes the records of the songs that it names (on the main thread) and their stored copies,
    /// and then says whether it succeeded. An empty list succeeds without a request.
    static void startUpdateQualityWithMediaItems(const MediaItemList& songs, zv::Callback<bool> done);
};
