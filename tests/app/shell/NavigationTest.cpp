/*
 * Checks how the router's history, the sidebar's mark and the back and forward buttons keep in
 * step, and how a song handed to the router ends up in the queue. Pages are opened by sidebar rows
 * or straight through the router, and history() then reduces the entries to their kinds for
 * comparison. In these lists 1 is the page the client starts on.
 */
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "catalogue/items/CollectionItems.h"
#include "tests/app/shell/ClientTest.h"

using testing::ElementsAre;

namespace {

constexpr int kDetail = ZVSelectModel::kDetail;

class NavigationTest : public ClientTest {
protected:
    QList<int> history()
    {
        QList<int> kinds;
        for (const ZVSelectModel& entry : controller().router().history().arrViewController())
            kinds << entry.modelID;
        return kinds;
    }

    void openSongList(qint64 id)
    {
        // Only the id is filled in, which is enough for a detail entry to be made.
        const auto list = std::make_shared<OnlineSonglistItemInfo>();
        list->setPersistentId(id);
        controller().router().showSongListDetail(list);
    }

    static OnlineMediaItemPtr song(qint64 id)
    {
        auto item = std::make_shared<OnlineMediaItemInfo>();
        item->setPersistentId(id);
        item->setMediaType(MediaType::Online);
        return item;
    }
};

TEST_F(NavigationTest, BackAndForwardMoveTheSidebarsMarkAndPushNothing)
{
    EXPECT_FALSE(test::control("btnPreviousView").isEnabled());
    clickRow(SidebarRow::kRankList);
    clickRow(SidebarRow::kRadio);
    openSongList(test::landmark::kFreeSongList);
    // A detail page has no row of its own, so the sidebar shows no mark.
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kNone);
    EXPECT_FALSE(test::control("btnNextView").isEnabled());

    for (const int row : {SidebarRow::kRadio, SidebarRow::kRankList, SidebarRow::kRecommend}) {
        test::click("btnPreviousView");
        EXPECT_EQ(sidebar().selectedRow(), row);
    }
    // One step back too many, already at the first page. It must change nothing, so that the next
    // step forward lands on the rank list.
    controller().router().previousView();
    test::click("btnNextView");
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRankList);
    // Going back only moves the position, so the pages ahead are still listed.
    EXPECT_THAT(history(), ElementsAre(1, 2, 5, kDetail));

    clickRow(SidebarRow::kSongLists);
    // The position was at 2, so a new choice drops 5 and the detail page ahead of it and adds 4.
    EXPECT_THAT(history(), ElementsAre(1, 2, 4));
}

TEST_F(NavigationTest, TheHistoryIsCutAtTheFirstPageOfTheSameKind)
{
    for (int list = 0; list < 4; ++list)
        openSongList(test::landmark::kFirstSongList + list);
    // Four lists were opened, yet only two detail entries remain, so the history does not grow
    // with each one.
    EXPECT_THAT(history(), ElementsAre(1, kDetail, kDetail));
}

TEST_F(NavigationTest, ASongJoinsTheOrdinaryQueueEvenWhileAStationPlays)
{
    ZVMusicPlayer::sharedZVMusicPlayer().setPlayListType(PlayListType::Radio);
    controller().router().showSongListDetail(song(test::landmark::kFirstSong));
    EXPECT_EQ(ZVMusicPlayer::sharedZVMusicPlayer().playListType(), PlayListType::Ordinary);

    const OnlineMediaItemPtr refused = song(test::landmark::kRefusedSong);
    refused->itemInfo->copyrightFlag = 1;
    controller().router().showSongListDetail(refused);
    EXPECT_TRUE(test::isTold("暂时听不了了，试试其他歌曲吧。"));
    // Neither song opened a page, whether it was accepted or refused.
    EXPECT_THAT(history(), ElementsAre(1));

    start();
    // A single entry means that the refused song never joined the queue.
    ASSERT_EQ(ZVPlayList::sharedZVPlayList().getItemsListArray().size(), 1);
    EXPECT_EQ(ZVPlayList::sharedZVPlayList().currentMediaItem()->persistentId(), test::landmark::kFirstSong);
}

} // namespace
