/*
 * Fills the play queue from a collection, page by page. `playOnlineItem` empties the queue and
 * asks for the first page; an answer is parsed, put through the rights check, stored in the
 * database and queued. The player's `stepped` signal then fetches the rest near the end of the
 * queue. `count_` and `currentCount_` carry the progress from one request to the next, and
 * `request_` keeps out answers meant for an earlier collection.
 */
#include "app/playback/ZVCollectionMusicManager.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/playback/Feeding.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/playback/ZVRadioManager.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/items/PromotionItems.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/source/CollectionLoads.h"
#include "catalogue/source/OnlineDataSource.h"
#include "platform/Notifications.h"

#include <QFile>

namespace {

constexpr qint64 kPageSize = 30;
constexpr char kEmptyMessage[] = "这个列表什么都没有，请您换一个试试！";
constexpr char kCopyrightMessage[] = "暂时听不了了，试试其他歌曲吧。";
constexpr char kPaidMessage[] = "应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。";

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

ZVPlayList& queue()
{
    return ZVPlayList::sharedZVPlayList();
}

} // namespace

ZVCollectionMusicManager::ZVCollectionMusicManager()
{
    // The player also serves other feeders, so its state is the collection's only while the list
    // type says so.
    connect(&player(), &ZVMusicPlayer::bIsPlayingChanged, this, [this](bool playing) {
        if (player().playListType() == PlayListType::Collection)
            setIsPlaying(playing);
    });
    connect(&player(), &ZVMusicPlayer::stepped, this, &ZVCollectionMusicManager::playplayOnlineItemChange);
}

void ZVCollectionMusicManager::playOnlineItem(const OnlineItemPtr& item)
{
    if (!item)
        return;
    // With no current song in the queue there is nothing to pause or resume, so the same
    // collection is then loaded afresh.
    if (isNowPlayingItem(*item) && queue().currentIndex() != ZVPlayList::kNone) {
        const bool playing = !isPlaying_;
        setIsPlaying(playing);
        playing ? player().resumePlayback() : player().pausePlayback();
        return;
    }
    // Comes before the request below, which relies on both counts being 0 and on the earlier
    // request being cancelled.
    setCurrentOnlineItemInfo(item);
    zv::feeding::takeOverQueue(PlayListType::Collection);
    ZVRadioManager::sharedZVRadioManager().setCurrentRadioItemInfo(nullptr);
    ZVXKDBManager::sharedZVXKDBManager().deleteValueDB();
    requestOnlineMediaItems(false);
}

bool ZVCollectionMusicManager::isNowPlayingItem(const OnlineItemInfo& item) const
{
    const OnlineItemInfo* current = nowPlayingItem_.get();
    // Ids are compared only within one class, since collections of different kinds may carry the
    // same number.
    return current && typeid(*current) == typeid(item) && current->persistentId() == item.persistentId();
}

void ZVCollectionMusicManager::setCurrentOnlineItemInfo(const OnlineItemPtr& item)
{
    request_.cancel();
    count_ = currentCount_ = 0;
    nowPlayingItem_ = item;
    if (!item)
        setIsPlaying(false);
}

void ZVCollectionMusicManager::setIsPlaying(bool playing)
{
    isPlaying_ = playing;
    zv::notifications::post(playing ? ZVOnlineItemBeginPlay : ZVOnlineItemEndPlay);
}

void ZVCollectionMusicManager::requestOnlineMediaItems(bool more)
{
    // There is an item here: setting it to null also cancels the request and zeroes both counts,
    // so no further page is asked for.
    MusicLibLoadPara load = zv::collectionLoad(*nowPlayingItem_);
    const OnlineDataSource::Completion completion(this, request_.only([this, more](const OnCompleteParam& answer) {
        more ? onCompleteMore(answer) : onComplete(answer);
    }));
    // The daily list comes in one answer and leaves both counts at 0, so `currentCount_ < count_`
    // stays false and no further page follows.
    if (isDailyRecommendation()) {
        OnlineDataSource::instance().getRecDayMusicPara(load, completion);
        return;
    }
    // A further page asks for at least as many songs as there are, and so brings all the rest.
    load.start = static_cast<int>(currentCount_);
    // Of 100 songs, the first request takes 30 from 0. The second starts at 30 and asks for
    // max(60, 100) = 100, which brings `currentCount_` to 130, past the total, so there is no
    // third.
    load.count = static_cast<int>(more ? std::max(currentCount_ + kPageSize, count_) : kPageSize);
    // Counted on asking, not on the answer, so that `stepped` signals in the meantime do not fetch
    // the same songs twice.
    currentCount_ += load.count;
    OnlineDataSource::instance().loadMusicLibWithPara(load, completion);
}

void ZVCollectionMusicManager::onComplete(const OnCompleteParam& answer)
{
    if (answer.error)
        return refuse(zv::kNoNetworkMessage);
    const OnlineMediaItemList page = readPage(answer);
    if (page.isEmpty())
        return refuse(kEmptyMessage);
    enqueue(page);
}

void ZVCollectionMusicManager::onCompleteMore(const OnCompleteParam& answer)
{
    // A further page that fails or is empty shows no message, as songs queued earlier can go on
    // playing.
    if (const OnlineMediaItemList page = answer.error ? OnlineMediaItemList() : readPage(answer); !page.isEmpty())
        enqueue(page);
}

void ZVCollectionMusicManager::playplayOnlineItemChange()
{
    if (player().playListType() == PlayListType::Collection && currentCount_ < count_ && zv::feeding::isNearEnd())
        requestOnlineMediaItems(true);
}

bool ZVCollectionMusicManager::isDailyRecommendation() const
{
    return std::dynamic_pointer_cast<OnlineRecAdItemInfo>(nowPlayingItem_) != nullptr;
}

OnlineMediaItemList ZVCollectionMusicManager::readPage(const OnCompleteParam& answer)
{
    if (isDailyRecommendation())
        return zv::dailySongs(answer.data);
    const auto sections = OnlineDataParser::parseVaredMusicLib(answer.data);
    if (!sections || sections->isEmpty()) {
        // The next try must ask the service again.
        if (!answer.completePath.isEmpty())
            QFile::remove(answer.completePath);
        return {};
    }
    // Later pages do not change a total once it is known.
    if (count_ == 0)
        count_ = sections->first().total;
    return zv::itemsOfClass<OnlineMediaItemInfo>(sections->first().items);
}

void ZVCollectionMusicManager::enqueue(const OnlineMediaItemList& page)
{
    const auto [songs, copyRightCount] = PlaybackHooks::shared().filterPlayable(page);
    const bool queueIsEmpty = queue().getItemsListArray().isEmpty();
    if (songs.isEmpty()) {
        if (currentCount_ < count_)
            requestOnlineMediaItems(true);
        else if (queueIsEmpty)
            refuse(copyRightCount == page.size() ? kCopyrightMessage : kPaidMessage);
        return;
    }
    // Only songs that passed are stored, because `restorePlaybackSession` refills the queue from
    // the database.
    ZVXKDBManager::sharedZVXKDBManager().insertValueDB(songs);
    // Only the page that finds the queue empty starts the player.
    if (!queueIsEmpty)
        return queue().addItems(songs);
    queue().setListArrayWithArray(songs);
    player().playItemIndex(0, false);
    // The list's sign moves with its sound, which a song whose address does not come never starts: playing starts
    // when the player does.
    setIsPlaying(player().bIsPlaying());
}

void ZVCollectionMusicManager::refuse(const QString& message)
{
    setIsPlaying(false);
    zv::feeding::showRefusal(message);
}
