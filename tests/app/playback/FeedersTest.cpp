/*
 * Checks how ZVCollectionMusicManager and ZVRadioManager fill the shared play queue from the
 * service, batch by batch, and what happens when songs are refused, missing or late. A test starts
 * a collection or a station, waits for the queue, then moves the player to where more songs are
 * needed. Faults and a playback hook bring about the failures, and `nextMessage` reads what the
 * listener is told.
 */
#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVRadioManager.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/support/Home.h"

#include <QSignalSpy>

using namespace test;

namespace {

ZVCollectionMusicManager& collections()
{
    return ZVCollectionMusicManager::sharedCollectionMusicManager();
}

ZVRadioManager& radio()
{
    return ZVRadioManager::sharedZVRadioManager();
}

OnlineItemPtr songList(qint64 id)
{
    auto list = std::make_shared<OnlineSonglistItemInfo>();
    list->setPersistentId(id);
    list->digest = "8";
    return list;
}

ZVRadioManager::Station station()
{
    auto item = std::make_shared<OnlineRadioItemInfoEx>();
    item->radioId = landmark::kFirstStation;
    return item;
}

bool queueHolds(qsizetype count)
{
    return waitUntil([=] { return queue().getItemsListArray().size() == count; });
}

// Call it right after the action, before the event loop runs: the spy sees only messages shown
// from then on. The text is the signal's last argument. Returns an empty string when no message
// comes in time.
QString nextMessage()
{
    QSignalSpy shown(&ZVHudAlert::sharedZVHudAlert(), &ZVHudAlert::messageShown);
    return waitUntil([&] { return !shown.isEmpty(); }) ? shown.first().last().toString() : QString();
}

using FeedersTest = PlaybackFixture;

TEST_F(FeedersTest, ACollectionPlaysTogglesAndGrowsNearItsEndEvenWhilePaused)
{
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    ASSERT_TRUE(queueHolds(30));
    ASSERT_TRUE(speakers.hearAnything());

    const Posted ended(ZVOnlineItemEndPlay);
    // A new object with the same id counts as the same collection, so this pauses it and also
    // reports its end. The third call resumes.
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    EXPECT_FALSE(collections().isPlaying() || player().bIsPlaying() || ended.isEmpty());
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    EXPECT_TRUE(collections().isPlaying() && player().bIsPlaying());

    player().playItemIndex(25, false);
    // Goes to index 26, where the first 30 songs are still enough. The next skip reaches 27, with
    // two songs left after it, and brings the next page.
    player().playItemNext(true);
    EXPECT_EQ(collections().currentCount(), 30);
    player().playItemNext(true);
    // Pauses while the page is on its way. The 15 further songs must be added without moving the
    // position or starting the player.
    player().pausePlayback();
    ASSERT_TRUE(queueHolds(45));
    EXPECT_EQ(queue().currentIndex(), 27);
    EXPECT_FALSE(player().bIsPlaying());
    // The stored queue has to grow along with the one in memory.
    EXPECT_EQ(ZVXKDBManager::sharedZVXKDBManager().queryDB().size(), 45);
}

TEST_F(FeedersTest, AListOrStationWhoseSongsDoNotStartIsNotPlaying)
{
    // The songs still arrive and fill the queue, but none can start.
    service.addFault({.match = "convert_url2"});
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    ASSERT_TRUE(queueHolds(30));
    settle();
    EXPECT_FALSE(collections().isPlaying() || player().bIsPlaying());

    radio().playRadioItem(station());
    // The queue still holds the collection's songs at first, so the type of the list is checked as
    // well.
    ASSERT_TRUE(waitUntil([] { return player().playListType() == PlayListType::Radio && queue().currentMediaItem(); }));
    settle();
    EXPECT_FALSE(radio().isPlaying() || player().bIsPlaying());

    service.clearFaults();
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    ASSERT_TRUE(waitUntil([] { return collections().isPlaying(); })) << "it is playing once the player is";
    EXPECT_TRUE(player().bIsPlaying());
}

TEST_F(FeedersTest, APageForACollectionThatWasLeftIsDropped)
{
    // Holds the page of the first collection, so that the album chosen after it is queued first.
    service.addFault({.match = "id=50001", .kind = Fault::Kind::Hold});
    collections().playOnlineItem(songList(landmark::kLongSongList));
    auto album = std::make_shared<OnlineAlbumItemInfo>();
    album->setPersistentId(landmark::kSamplerAlbum);
    collections().playOnlineItem(album);
    ASSERT_TRUE(queueHolds(12));
    service.clearFaults();
    // Hearing the album gives the released page time to arrive; the queue must still hold only the
    // album's 12 songs.
    ASSERT_TRUE(speakers.hearAnything());
    EXPECT_EQ(queue().getItemsListArray().size(), 12);
    EXPECT_EQ(collections().count(), 12);
}

TEST_F(FeedersTest, TheDailyRecommendationKeepsEveryDigitOfAnId)
{
    service.addFault({.kind = Fault::Kind::Reply,
                      .times = 1,
                      .body = R"([{"rid":9007199254740993,"name":"甲","duration":200},7,{"rid":"5","name":null}])"});
    collections().playOnlineItem(std::make_shared<OnlineRecAdItemInfo>());
    ASSERT_TRUE(queueHolds(2));
    EXPECT_EQ(currentId(), 9007199254740993);
    EXPECT_EQ(queue().itemAtIndex(0)->duration(), 200);
    EXPECT_EQ(queue().itemAtIndex(1)->title(), "");
}

TEST_F(FeedersTest, RefusalsAreExplained)
{
    bool copyright = true;
    PlaybackHooks::shared().filterPlayable = [&](const OnlineMediaItemList& songs) {
        return PlaybackHooks::Playable{{}, copyright ? songs.size() : 1};
    };
    collections().playOnlineItem(songList(landmark::kFreeSongList));
    EXPECT_EQ(nextMessage(), "暂时听不了了，试试其他歌曲吧。");
    // With the first 30 songs refused, the next page must be tried before giving up, which brings
    // the count to 45.
    EXPECT_GE(collections().currentCount(), 45) << "the later pages were not tried";
    copyright = false;
    collections().playOnlineItem(songList(landmark::kPaidSongList));
    EXPECT_EQ(nextMessage(), "应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。");

    service.addFault({.match = "newradio.nr", .kind = Fault::Kind::Empty});
    collections().playOnlineItem(songList(999'999));
    EXPECT_EQ(nextMessage(), "这个列表什么都没有，请您换一个试试！");
    radio().playRadioItem(station());
    EXPECT_EQ(nextMessage(), "这个电台什么都没有，请您换一个试试！");

    service.stop();
    collections().playOnlineItem(songList(landmark::kLongSongList));
    EXPECT_EQ(nextMessage(), "无法连接网络，操作失败。");
    radio().playRadioItem(station());
    EXPECT_EQ(nextMessage(), "无法连接网络，操作失败。");
    // After the failures nothing may seem to play, and no song of an earlier list may be left as
    // the current one.
    EXPECT_FALSE(radio().isPlaying() || collections().isPlaying() || queue().currentMediaItem());
}

TEST_F(FeedersTest, AStationFetchesEachBatchOnceAndGoesOnAfterARestart)
{
    const QSignalSpy recent(&player(), &ZVMusicPlayer::recentSongPlayed);
    radio().playRadioItem(station());
    ASSERT_TRUE(speakers.hearAnything());
    EXPECT_TRUE(radio().isPlaying());
    const auto batch = static_cast<int>(queue().getRadioItems().size());

    // Three skips lead from batch - 4 to batch - 1, the last song. All of them are near the end,
    // yet they may cause only one further request, which makes two in all.
    player().playItemIndex(batch - 4, false);
    for (int skip = 0; skip < 3; ++skip)
        player().playItemNext(true);
    ASSERT_TRUE(waitUntil([=] { return queue().getRadioItems().size() > batch; }));
    ASSERT_TRUE(waitUntil([] { return player().isPreparedToPlay(); }));
    EXPECT_EQ(service.requests("newradio.nr").size(), 2);
    EXPECT_EQ(queue().currentIndex(), batch - 1);
    // Songs from a station are not reported as recently played.
    EXPECT_TRUE(recent.isEmpty());

    const qint64 offset = ZVRadioManager::offsetOfRadioId(landmark::kFirstStation);
    EXPECT_GT(offset, 0);
    restartClient();
    radio().playRadioItem(station());
    ASSERT_TRUE(waitUntil([] { return radio().isPlaying(); }));
    // After the restart only the stored offset tells how far the station had come, so the first
    // request must carry it instead of starting over.
    EXPECT_EQ(service.requests("newradio.nr").last().params["offset"], QString::number(offset));
}

} // namespace
