#pragma once

// Between the core library's records and the application's. Every result is a new record.

#include "catalogue/items/RadioItems.h"
#include "sync/mirror/MediaPlaylistData.h"
#include "sync/model/CObserverPlayList.h"

using RadioItemPtr = std::shared_ptr<OnlineRadioItemInfoEx>;

/// Not loaded.
[[nodiscard]] MediaPlaylistPtr playlistDataFromCoreList(const zvsync::CPlayListInfo& list);
[[nodiscard]] zvsync::CPlayListInfo coreListFromPlaylistInfo(const PlaylistInfo& list);
[[nodiscard]] MediaPlaylistPtr memoryPlaylistData();

[[nodiscard]] MediaItemPtr mediaItemFromCoreItem(const zvsync::CMediaItemInfo& song);
/// Without the fee, region and serial fields.
[[nodiscard]] MediaItemPtr mediaItemFromCoreItemBasic(const zvsync::CMediaItemInfo& song);
[[nodiscard]] zvsync::CMediaItemInfo coreItemFromMediaItem(const MediaItemInfo& item);
[[nodiscard]] MediaItemList mediaItemsFromCoreList(const zvsync::Songs& songs);
[[nodiscard]] zvsync::Songs coreListFromMediaItems(const MediaItemList& items);
/// Each song's serial is its position.
[[nodiscard]] zvsync::Songs coreListFromMediaItemsNumbered(const MediaItemList& items);

[[nodiscard]] RadioItemPtr radioItemFromCoreRadio(const zvsync::CRadioItemInfo& station);
[[nodiscard]] zvsync::CRadioItemInfo coreRadioFromRadioItem(const OnlineRadioItemInfoEx& item);
[[nodiscard]] zvsync::CRadioItemInfo coreRadioFromOnlineRadio(const OnlineRadioItemInfo& item);
[[nodiscard]] zvsync::Stations coreRadioListFromRadioItems(const QList<std::shared_ptr<OnlineRadioItemInfo>>& items);
