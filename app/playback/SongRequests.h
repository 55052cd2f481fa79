#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "comm/request/RequestRecords.h"

/// What the player tells the service about the song that it starts.
namespace zv {

[[nodiscard]] LrcOrPicLoadReq pictureRequestFor(const OnlineMediaItemInfo& song);
[[nodiscard]] LrcOrPicLoadReq lyricRequestFor(const OnlineMediaItemInfo& song);

/// Sends the statistics line of a streamed song.
void logPlay(const MediaItemInfo& song);

} // namespace zv
