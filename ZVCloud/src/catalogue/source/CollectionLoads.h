#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "catalogue/source/LoadParameters.h"

namespace zv {

/// The load of the songs of a song list, an album, the daily recommendation or a rank list's first tab; the caller
/// adds the range. Of no kind for any other item, and for a rank list without tabs.
[[nodiscard]] MusicLibLoadPara collectionLoad(const OnlineItemInfo& item);

/// The songs in a reply of the daily recommendation.
[[nodiscard]] OnlineMediaItemList dailySongs(const QByteArray& reply);

} // namespace zv
