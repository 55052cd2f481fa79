#include "fee/SongRights.h"

#include "fee/ZVMusicFeeAuthAdapter.h"
#include "fee/ZVMusicFeeConfig.h"

bool canPlayMediaItem(const MediaItemInfo& song)
{
    return song.copyrightFlag == 0 &&
           ZVMusicFeeAuthAdapter::currentUserHasAuthToPlayMediaItem(song, AudioQuality::Smooth);
}

bool canPlayMediaItem(const OnlineItemPtr& item)
{
    const auto song = std::dynamic_pointer_cast<OnlineMediaItemInfo>(item);
    return !song || canPlayMediaItem(*song->itemInfo);
}

OnlineMediaItemList filterFeeMediaItems(const OnlineMediaItemList& songs, ZVMusicFeeStatistical& statistical)
{
    const bool isFeeOn = ZVMusicFeeConfig::shareConfig().isMusicFeeOn();
    statistical = {.musicCount = songs.size()};
    OnlineMediaItemList playable;
    for (const OnlineMediaItemPtr& song : songs) {
        if (!isFeeOn || canPlayMediaItem(*song->itemInfo))
            playable.append(song);
        else
            ++(song->copyrightFlag() != 0 ? statistical.copyRightCount : statistical.feeCount);
    }
    statistical.freeCount = playable.size();
    return playable;
}

bool isMediaItemFreeLocally(const MediaItemInfo& song)
{
    return ZVMusicFeeAuthAdapter::isFree(song, MusicRight::Download, AudioQuality::Smooth);
}

bool isMediaItemFreeLocally(const OnlineItemPtr& item)
{
    const auto song = std::dynamic_pointer_cast<OnlineMediaItemInfo>(item);
    return !song || isMediaItemFreeLocally(*song->itemInfo);
}
