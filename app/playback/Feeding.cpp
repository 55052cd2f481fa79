#include "app/playback/Feeding.h"

#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"

namespace zv::feeding {
namespace {

constexpr qsizetype kSongsLeftAtFetch = 3;

} // namespace

void takeOverQueue(PlayListType type)
{
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    player.pausePlayback();
    player.setPlayListType(type);
    ZVPlayList::sharedZVPlayList().setListArrayWithArray({});
    // The song left behind is in no list any more; its time, picture and lyric must not outstay a refusal.
    player.playWithOnlineItem(nullptr);
}

bool isNearEnd()
{
    const auto& queue = ZVPlayList::sharedZVPlayList();
    const bool radio = ZVMusicPlayer::sharedZVMusicPlayer().playListType() == PlayListType::Radio;
    return (radio ? queue.getRadioItems() : queue.getItemsListArray()).size() - queue.currentIndex() <=
           kSongsLeftAtFetch;
}

void showRefusal(const QString& message)
{
    ZVHudAlert::alertWithMessage(message, ZVHudAlert::Type::Info);
}

} // namespace zv::feeding
