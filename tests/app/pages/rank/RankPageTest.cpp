/*
 * Tests the page of ranking boards: opening a board, cutting sections into rows, and recovering
 * from an empty reply or a lost network. The page is made by open(), so cached replies and a
 * stopped service must be in place before that call.
 */
#include "app/pages/rank/ZVRankListViewController.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Notifications.h"
#include "tests/app/pages/OwnedPageTest.h"

namespace {

using RankPageTest = OwnedPageTest<ZVRankListViewController>;

// Has to equal the key the page asks with, or the cached sections go unnoticed.
const ZVCache::Key kBoards{.type = CatalogueKind::SubList, .digest = "5", .persistentId = 2, .count = 50};

TEST_F(RankPageTest, ShowsTheBoardsAndOpensOne)
{
    open();
    ASSERT_TRUE(reaches(ViewState::Content));
    ASSERT_GT(sections().size(), 1u);
    const zv::TileCell& first = *page->collectionView()->visibleTiles().at(0);
    EXPECT_TRUE(first.inherits("ZVRankViewCell"));
    test::pointer::click(first);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<OnlineItemPtr>(opened[0])->title(), "热歌榜");
}

TEST_F(RankPageTest, OnlyTheLastSectionKeepsAShortRow)
{
    cacheSections(kBoards, section("songlist", 7).repeated(3));
    open();
    ASSERT_TRUE(reaches(ViewState::Content));
    ASSERT_EQ(sections().size(), 3u);
    // Each section starts with 7 boards. The first is cut to 6 and the second to 5, but the last
    // keeps its remainder.
    EXPECT_EQ(sections()[0].items.size(), 6);
    EXPECT_EQ(sections()[1].items.size(), 5);
    EXPECT_EQ(sections()[2].items.size(), 7);
}

TEST_F(RankPageTest, AReplyThatHeldNothingIsNotKept)
{
    cacheSections(kBoards, {});
    open();
    ASSERT_TRUE(reaches(ViewState::Empty));
    // Content after the retry shows that the empty reply was not read from the cache again.
    clickNoticeButton("NoneView");
    EXPECT_TRUE(reaches(ViewState::Content));
}

TEST_F(RankPageTest, AfterANetworkErrorItRetriesOnlyWhenShown)
{
    service.stop();
    open();
    ASSERT_TRUE(reaches(ViewState::NetworkError));
    service.start();
    page->hide();
    zv::notifications::post(kNetWorkDidReconneted);
    // The hidden page must ignore the news of the network and wait for show() below.
    EXPECT_EQ(page->viewState(), ViewState::NetworkError);
    page->show();
    EXPECT_TRUE(reaches(ViewState::Content));
}

} // namespace
