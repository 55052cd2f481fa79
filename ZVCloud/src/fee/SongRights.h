#pragma once

// The questions that pages and players ask about paid music. They answer at once, from what is known locally.

#include "catalogue/items/OnlineMediaItemInfo.h"

/// The counters of one batch of songs.
struct ZVMusicFeeStatistical {
    qint64 musicCount = 0;
    qint64 freeCount = 0; ///< those that may play
    qint64 feeCount = 0;
    qint64 copyRightCount = 0;
};

/// Whether the current user may play the song at the lowest quality. Never, when it is withheld for copyright.
[[nodiscard]] bool canPlayMediaItem(const MediaItemInfo& song);
/// True also for no item and for an item that is no song.
[[nodiscard]] bool canPlayMediaItem(const OnlineItemPtr& item);

/// The songs that may play, in order; with paid music off, all. Sets every counter, `musicCount` too.
[[nodiscard]] OnlineMediaItemList filterFeeMediaItems(const OnlineMediaItemList& songs,
                                                      ZVMusicFeeStatistical& statistical);

/// False when the song's download has to be paid for, whoever asks: such a song wears the fee badge.
[[nodiscard]] bool isMediaItemFreeLocally(const MediaItemInfo& song);
/// True also for no item and for an item that is no song.
[[nodiscard]] bool isMediaItemFreeLocally(const OnlineItemPtr& item);
