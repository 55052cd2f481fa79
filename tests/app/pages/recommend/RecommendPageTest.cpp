/*
 * Tests the start page, which sends four requests as one batch and shows its sections only when
 * the whole batch has answered. One failed request therefore blanks the page, and a batch begun
 * for one user must not mix with the next user's. The last section holds two song lists, hot and
 * new, that share one place on the page but keep separate items and footers. The tests hold or
 * fail single requests by a part of their query, then switch lists, sign in or post notifications
 * and read the sections.
 */
#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/images/ZVCoverFlowView.h"
#include "app/pages/recommend/ZVRecommendViewController.h"
#include "platform/Notifications.h"
#include "tests/app/pages/OwnedPageTest.h"
#include "tests/support/SignIn.h"

#include <QScopedValueRollback>

namespace {

using Kind = test::Fault::Kind;
using testing::ElementsAre;

// These pick out three of the batch's requests, both to place a fault and to count what was sent.
constexpr char kBanners[] = "focusPictures";
constexpr char kNews[] = "type=recommend_new";
constexpr char kSongLists[] = "type=hot_taglist";

class RecommendPageTest : public OwnedPageTest<ZVRecommendViewController> {
protected:
    std::vector<qsizetype> itemCounts()
    {
        std::vector<qsizetype> counts;
        for (const zv::TileSection& section : sections())
            counts.push_back(section.items.size());
        return counts;
    }

    // The fifth section, so it may be read only once the page has content. Before that the list of
    // sections can be empty and at() throws.
    const zv::TileSection& songLists() { return sections().at(4); }
    FooterState footer() { return std::get<FooterState>(songLists().footer.content); }

    // Nothing runs between the two calls, so a check straight after this sees what showing alone
    // does.
    void showAgain()
    {
        page->hide();
        page->show();
    }
};

TEST_F(RecommendPageTest, ShowsItsSectionsOnceAllFourHaveAnswered)
{
    service.addFault({.match = kNews, .kind = Kind::Hold});
    open();
    ASSERT_TRUE(asks(kNews) && asks(kBanners) && asks(kSongLists));
    // Gives the three answers time to reach the page. Without it, Loading might only mean that
    // nothing had arrived yet.
    test::settle();
    EXPECT_EQ(page->viewState(), ViewState::Loading);

    service.clearFaults();
    ASSERT_TRUE(reaches(ViewState::Content));
    // The first section has no tiles of its own, and the 20 at the end are the first portion of
    // song lists.
    ASSERT_THAT(itemCounts(), ElementsAre(0, 10, 5, 5, 20));
    EXPECT_EQ(sections()[1].items[0]->itemType, OnlineItemType::RecommendMusic);
    EXPECT_EQ(sections()[1].items[1]->itemType, OnlineItemType::List);

    test::pointer::click(*page->findChild<ZVCoverFlowView*>());
    auto* heading = page->collectionView()->supplementaryView(zv::SupplementaryKind::Header, 1);
    test::pointer::click(*heading->findChild<QWidget*>("btnMore"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(std::get<OnlineItemPtr>(opened[0])->persistentId(), 0);
    EXPECT_EQ(std::get<SectionItemInfo>(opened[1]).moreID, test::landmark::kSpecialZone);

    showAgain();
    // No wait, as a loaded page must not go back to Loading when it is shown again.
    EXPECT_EQ(page->viewState(), ViewState::Content);
}

TEST_F(RecommendPageTest, OneFailureBlanksItUntilTheNetworkIsBack)
{
    service.addFault({.match = kBanners});
    open();
    ASSERT_TRUE(reaches(ViewState::NetworkError));
    EXPECT_TRUE(sections().empty());

    service.clearFaults();
    zv::notifications::post(kNetWorkDidReconneted);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_THAT(itemCounts(), ElementsAre(0, 10, 5, 5, 20));
}

TEST_F(RecommendPageTest, LoadsAgainAfterAnEmptyBatch)
{
    // The reply is valid but has no banners, which makes the batch empty rather than failed. It is
    // given once, so the next batch can succeed.
    service.addFault({.match = kBanners, .kind = Kind::Reply, .times = 1, .body = R"({"data":{}})"});
    open();
    ASSERT_TRUE(reaches(ViewState::Empty));
    showAgain();
    EXPECT_TRUE(reaches(ViewState::Content));
}

TEST_F(RecommendPageTest, WaitsForTheAutomaticLogin)
{
    {
        // The flag returns to its old value at the end of the block. That must happen before the
        // notification below, or the page would go on waiting for the login.
        const QScopedValueRollback loggingIn(gIsAutoLoggingIn, true);
        open();
        test::settle();
        EXPECT_EQ(page->viewState(), ViewState::Loading);
        EXPECT_TRUE(service.requests(kNews).isEmpty());
    }
    zv::notifications::post(ZVRecommandReloadUINotification);
    EXPECT_TRUE(reaches(ViewState::Content));
}

TEST_F(RecommendPageTest, TheBatchesOfTwoUsersDoNotMix)
{
    service.addFault({.match = kNews, .kind = Kind::Hold});
    open();
    ASSERT_TRUE(asks(kNews));
    test::signIn(service);
    // One request belongs to the batch before the sign-in and one to the batch after it, while the
    // news is still held for both.
    ASSERT_TRUE(asks("type=recommend_mcgxh", 2));
    service.clearFaults();
    ASSERT_TRUE(reaches(ViewState::Content));
    // Lets a late answer for the first user come in, which would change the counts below if the
    // page accepted it.
    test::settle();
    EXPECT_THAT(itemCounts(), ElementsAre(0, 10, 5, 5, 20));
}

TEST_F(RecommendPageTest, MoreSongListsGoToTheListThatAskedForThem)
{
    open();
    ASSERT_TRUE(reaches(ViewState::Content));
    service.addFault({.match = "format=new", .kind = Kind::Hold});
    own->loadMoreItems();
    // The second call comes while the first is loading and must send nothing. The count at the end
    // is 2: the first portion and this one.
    own->loadMoreItems();
    own->selectIsHotSongList(true);
    ASSERT_TRUE(test::waitUntil([&] { return songLists().items.size() == 20; }));
    EXPECT_EQ(songLists().items.first()->persistentId(), test::landmark::kLongSongList);
    EXPECT_EQ(footer(), FooterState::Ready);

    own->selectIsHotSongList(false);
    // The new list is still waiting although the hot one was Ready, so the footer state is kept
    // per list.
    EXPECT_EQ(footer(), FooterState::Loading);
    service.clearFaults();
    ASSERT_TRUE(test::waitUntil([&] { return footer() == FooterState::Ready; }));
    // The 20 held back are added to the 20 already there, and none went to the hot list that was
    // on show meanwhile.
    EXPECT_EQ(songLists().items.size(), 40);
    EXPECT_EQ(service.requests("format=new").size(), 2);
}

TEST_F(RecommendPageTest, EachListHasItsOwnFailureAndItsOwnEnd)
{
    open();
    ASSERT_TRUE(reaches(ViewState::Content));
    const auto loadMore = [&] {
        own->loadMoreItems();
        own->selectIsHotSongList(true); // there and back, to see the state that the page keeps
        own->selectIsHotSongList(false);
        // If the wait runs out this returns Loading, which fails the comparison below and also
        // ends the loop, so a stuck request cannot hang the test.
        return test::waitUntil([&] { return footer() != FooterState::Loading; }) ? footer() : FooterState::Loading;
    };
    service.addFault({.match = "format=new"});
    EXPECT_EQ(loadMore(), FooterState::NetworkError);
    // A failed portion leaves the items already loaded in place.
    EXPECT_EQ(songLists().items.size(), 20);

    service.clearFaults();
    // Each Ready means one more portion arrived. The loop stops at the end of the list or at a
    // failure, and the next line tells which.
    while (loadMore() == FooterState::Ready) {
    }
    EXPECT_EQ(footer(), FooterState::AllLoaded);
    own->selectIsHotSongList(true);
    // The end of the new list must not mark the hot list as finished.
    EXPECT_TRUE(test::waitUntil([&] { return footer() == FooterState::Ready; }));
}

} // namespace
