/*
 * Tests the page of song lists by category, with its tabs, its pager and the popover that offers
 * the full choice of categories. SetUp shows the shared page and waits for its first category, so
 * each test starts from loaded content. Categories are chosen by tab or through the popover, and
 * the tests then check the title on the drop button, the request sent and the tiles. Several of
 * them leave a category and return, since each has to keep its own page number and its own
 * failure.
 */
#include "app/foundation/NotificationNames.h"
#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/pages/square/ZVMusicListViewController.h"
#include "app/pages/square/ZVPopupMusicListController.h"
#include "platform/Notifications.h"
#include "tests/app/pages/CataloguePageTest.h"

namespace {

using test::click;

class SquarePageTest : public CataloguePageTest {
protected:
    void SetUp() override
    {
        show(ZVMusicListViewController::shareView());
        ASSERT_TRUE(reaches(ViewState::Content));
    }

    static QString categoryOnShow() { return test::control<ZVSelectionButton>("tabDropButton").title(); }
    static bool popoverIsShown() { return ZVPopupMusicListController::shareView().isVisable(); }

    void choose(const QString& title)
    {
        // The button has to be in view to be clicked, and an earlier choice may have left the grid
        // scrolled.
        grid().scrollToOrigin();
        click("tabDropButton");
        click("category:" + title);
        ASSERT_TRUE(reaches(ViewState::Content));
    }
};

TEST_F(SquarePageTest, EachCategoryIsAskedForInItsOwnWayAndHasLists)
{
    EXPECT_EQ(categoryOnShow(), "全部");
    EXPECT_EQ(lastQuery("type=get_traverse_tjgd")["tjgdcnt"], "100");
    EXPECT_EQ(tiles().size(), 100);

    click("tab:Zeva原创");
    EXPECT_TRUE(asks("type=sub_list&showtype=1&id=101"));
    click("tab:DJ");
    EXPECT_TRUE(asks("type=taglist&digest=10000&id=102"));

    // The loop takes its titles from the same list as the app, so a category added there is tested
    // too.
    for (const MusicListCategory& category : ZVPlist::sharePlist().getMusicListInfos()) {
        choose(category.title);
        EXPECT_EQ(categoryOnShow(), category.title);
        EXPECT_FALSE(tiles().isEmpty()) << category.title.toStdString();
        EXPECT_FALSE(popoverIsShown());
    }
}

TEST_F(SquarePageTest, ACategoryKeepsItsPage)
{
    choose("华语");
    EXPECT_EQ(pager().numberPages(), 3);
    turnTo(3);
    ASSERT_TRUE(reaches(ViewState::Content));
    // Page 3 at 100 lists a page starts at 200.
    EXPECT_EQ(lastQuery("id=111")["start"], "200");
    const qint64 first = tiles().first()->persistentId();

    choose("校园");
    EXPECT_FALSE(test::shown("pager"));
    choose("华语");
    // Both the number and the first list must be those of page 3. Resetting just one of them would
    // show a pager that disagrees with the tiles.
    EXPECT_EQ(pager().currentPage(), 3);
    EXPECT_EQ(tiles().first()->persistentId(), first);
}

TEST_F(SquarePageTest, ASlowPageDoesNotTakeThePlaceOfALaterOne)
{
    auto& square = ZVMusicListViewController::shareView();
    service.addFault({.match = "tjgdstartpos=100", .kind = Kind::Hold});
    // The calls follow each other directly, so page 3 is asked for while the request for page 2 is
    // still held.
    square.pageNumberChange(2);
    square.pageNumberChange(3);
    ASSERT_TRUE(reaches(ViewState::Content));
    // A copy, because the grid's own list would change along with whatever the late reply did.
    const OnlineItemList third = tiles();

    release({.type = CatalogueKind::TraverseSonglists, .digest = "10000", .start = 100, .count = 100});
    EXPECT_EQ(pager().currentPage(), 3);
    EXPECT_EQ(tiles(), third);
}

TEST_F(SquarePageTest, AFailedCategoryLeavesTheOthersInReachAndRecovers)
{
    // Without a number of times the fault stays, so the second visit to this tab fails as well.
    service.addFault({.match = "id=102"});
    click("tab:DJ");
    ASSERT_TRUE(reaches(ViewState::NetworkError));
    click("tab:动漫");
    ASSERT_TRUE(reaches(ViewState::Content));
    click("tab:DJ");
    ASSERT_TRUE(reaches(ViewState::NetworkError));

    service.clearFaults();
    clickNoticeButton("NetworkView");
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(categoryOnShow(), "DJ");
}

TEST_F(SquarePageTest, ThePopoverTogglesAndOnlyAnExactTitleChooses)
{
    click("tabDropButton");
    EXPECT_TRUE(popoverIsShown());
    click("tabDropButton");
    EXPECT_FALSE(popoverIsShown());
    click("tabDropButton");

    // The text contains a real title but is not equal to one. It must close the popover and leave
    // both the category and its content as they were.
    zv::notifications::post(ZVMusicListSelectChange, QString("x' OR title == 'DJ"));
    EXPECT_FALSE(popoverIsShown());
    EXPECT_EQ(categoryOnShow(), "全部");
    EXPECT_EQ(page->viewState(), ViewState::Content);
}

} // namespace
