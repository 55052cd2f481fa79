/*
 * Drives the shared radio page through its paged list, its sort orders, its categories and its
 * refused replies. Faults and canned JSON go into the service before the step that sends the
 * matching request, and the outcome is read from the tiles, the footer and the log of requests. A
 * canned reply serves one request, so asking again brings the service's own answer. Replies arrive
 * later than the click that caused them, so a test waits for the view state before it reads new
 * tiles.
 */
#include "app/kit/scrolling/QRLFooterView.h"
#include "app/pages/radio/ZVAnchorViewController.h"
#include "tests/app/pages/CataloguePageTest.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using Footer = QRLFooterView::State;

class AnchorPageTest : public CataloguePageTest {
protected:
    static ZVAnchorViewController& anchor() { return ZVAnchorViewController::shareView(); }
    static Footer footer() { return grid().lzp_footer()->state(); }

    void answer(const QString& match, const QByteArray& json)
    {
        service.addFault({.match = match, .kind = Kind::Reply, .times = 1, .body = json});
    }

    // The list holds one album and one ad, yet the tests expect a single tile, so the ad must be
    // dropped on the way to the grid.
    void answerWithProgramme(const QString& match, int id, int total)
    {
        answer(match, QString(R"({"code":200,"data":{"total":%1,"list":[{"type":"album","id":%2},{"type":"ad"}]}})")
                          .arg(total)
                          .arg(id)
                          .toUtf8());
    }

    // The largest int means the end whatever the height of the content. The wait accepts any
    // footer state but Refreshing, so the caller has to check whether the page loaded or failed.
    void scrollToEnd()
    {
        grid().setContentOffset(std::numeric_limits<int>::max());
        test::pointer::wheel(grid(), 1);
        clock.advance(2s);
        ASSERT_TRUE(test::waitUntil([] { return footer() != Footer::Refreshing; }));
    }

    test::ManualClock clock;
};

TEST_F(AnchorPageTest, ScrollingLoadsPageAfterPageAndRepeatsOneThatFailed)
{
    show(anchor());
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_TRUE(asks("allFmList?pn=1&rn=30&sort=hot"));
    EXPECT_EQ(tiles().size(), 30);
    // The order's switch lines up with the tiles below it.
    const auto leftOf = [](const QWidget* widget) { return widget->mapTo(&grid(), QPoint()).x(); };
    const std::vector<zv::TileCell*> shown = grid().visibleTiles();
    ASSERT_FALSE(shown.empty());
    const auto& hot = test::control<QAbstractButton>("btnHot");
    // The title is centred in its button, so half of the spare width lies to its left: a button 80
    // wide with a title 30 wide starts its text 25 in.
    const int hotTitleLeft = leftOf(&hot) + (hot.width() - hot.fontMetrics().horizontalAdvance(hot.text())) / 2;
    EXPECT_NEAR(hotTitleLeft, std::ranges::min(shown | std::views::transform(leftOf)), 2);

    service.addFault({.match = "pn=2", .times = 1});
    scrollToEnd();
    EXPECT_EQ(footer(), Footer::Failed);
    EXPECT_EQ(page->viewState(), ViewState::Content);
    EXPECT_EQ(tiles().size(), 30);

    scrollToEnd();
    // One request is the failed one and the other its repeat. The count must match exactly, so
    // skipping to page 3 or asking once too often fails here.
    EXPECT_TRUE(asks("pn=2", 2));
    EXPECT_GT(tiles().size(), 30);
}

TEST_F(AnchorPageTest, EachOrderHasItsOwnRepliesAndFooter)
{
    // A total of 1 with one programme delivered leaves nothing to load, hence NoMoreData below.
    answerWithProgramme("sort=hot", 7, 1);
    show(anchor());
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(footer(), Footer::NoMoreData);

    service.addFault({.match = "sort=new", .kind = Kind::Hold});
    test::click("btnNew");
    EXPECT_EQ(page->viewState(), ViewState::Loading);
    test::click("btnHot");
    release({CatalogueKind::AnchorRadio, {{"format", "all_fmlist"}, {"sort", "new"}}, {}, 1, 1, 30});
    // The reply for the new order has arrived by now, but the hot order is on show and keeps its
    // single tile.
    EXPECT_EQ(tiles().size(), 1);

    test::click("btnNew");
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(tiles().size(), 30);
    EXPECT_EQ(footer(), Footer::Idle);
}

TEST_F(AnchorPageTest, CategoriesWithTheSameRequestIdStayApart)
{
    // 12 and a name of 12 characters, 121 and a name of 2: both make 1212.
    answer("category/all", R"({"code":200,"data":{"list":[{"id":12,"type":"9","name":"abcdefghijkl"},
                                                          {"id":121,"type":"9","name":"ab"}]}})");
    // The closing ampersand keeps the pattern for 9.12 from also matching 9.121.
    answerWithProgramme("sort=1&parentId=9.12&", 1, 1);
    answerWithProgramme("sort=1&parentId=9.121&", 2, 1);
    show(anchor());

    // The third round goes back to the first category, whose canned reply is used up. Its tile can
    // only come from what was kept, and a key shared with the second category would give id 2.
    for (const auto& [name, id] : {std::pair{"abcdefghijkl", 1}, {"ab", 2}, {"abcdefghijkl", 1}}) {
        test::click(QString("tab:") + name);
        ASSERT_TRUE(reaches(ViewState::Content));
        ASSERT_EQ(tiles().size(), 1);
        EXPECT_EQ(tiles().first()->persistentId(), id);
    }
}

TEST_F(AnchorPageTest, ARefusalIsNotServedFromTheCacheAgain)
{
    answer("category/all", R"({"code":500})");
    answer("allFmList", R"({"code":500})");
    show(anchor());
    // The refusals come one after the other: the programmes are asked for once the categories have
    // arrived. Had either refusal been cached, its retry would end in Empty again.
    for (const char* refused : {"category/all", "allFmList"}) {
        ASSERT_TRUE(asks(refused));
        ASSERT_TRUE(reaches(ViewState::Empty));
        clickNoticeButton("NoneView");
    }
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(tiles().size(), 30);
}

} // namespace
