/*
 * Tests the pages that first load a root list of categories and then the items of the chosen one:
 * the artists and the radio stations. Some tests use the service's own data, others write replies
 * into the cache before the page is shown, so that the page finds them under the same key. The
 * tabs are built from the root, so a root that fails or holds no categories leaves the whole page
 * in an error or empty state until it is loaded again.
 */
#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/pages/artists/ZVArtistListViewController.h"
#include "app/pages/radio/ZVRadioViewController.h"
#include "tests/app/pages/CataloguePageTest.h"

namespace {

class CategoryPagesTest : public CataloguePageTest {
protected:
    // A cached reply is found only if each field agrees with the page's request. The count is 0
    // for a category without pages and 96 for the first artist category.
    static ZVCache::Key node(qint64 id, const QString& digest = "5", int count = 0)
    {
        return {.type = CatalogueKind::SubList, .digest = digest, .persistentId = id, .count = count};
    }

    /// Three categories that the service does not know.
    static QByteArray categories() { return section("list", 3, kFirst, "list"); }
    // The generated sections name an item "n" plus its id, so category 1 is the tab "n9000002".
    static void pick(int category) { test::click("tab:n" + QString::number(kFirst + category)); }

    static constexpr int kFirst = 9'000'001;
};

TEST_F(CategoryPagesTest, OnlyTheHotArtistsHavePages)
{
    show(ZVArtistListViewController::shareView());
    ASSERT_TRUE(test::appears("pager"));
    EXPECT_EQ(tiles().size(), 96);
    turnTo(2);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(lastQuery("sub_list")["start"], "96");
    EXPECT_EQ(lastQuery("sub_list")["count"], "96");

    test::pointer::click(*page->findChild<ZVTabView*>()->buttons().at(2));
    // The four are the root, two pages of hot artists and this category.
    ASSERT_TRUE(asks("sub_list", 4));
    ASSERT_TRUE(reaches(ViewState::Content));
    // A count of 0 goes with a category that comes in one piece, which is why the pager
    // disappears.
    EXPECT_EQ(lastQuery("sub_list")["count"], "0");
    EXPECT_FALSE(test::shown("pager"));

    OnlineItemPtr opened;
    QObject::connect(page, &ZVViewController::detailRequested,
                     [&](const DetailTarget& target) { opened = std::get<OnlineItemPtr>(target); });
    test::pointer::click(*grid().visibleTiles().at(1));
    EXPECT_EQ(opened, tiles().at(1));
}

TEST_F(CategoryPagesTest, ArtistsComeFromEverySectionAndAnEmptyCategoryStaysEmpty)
{
    cacheSections(node(4), categories());
    // The ids are 1 and 2, then 11 to 13. Five tiles with id 11 at index 2 prove that the sections
    // are joined in order.
    cacheSections(node(kFirst, "5", 96), section("artist", 2, 1, "artist") + section("artist", 3, 11, "artist"));
    show(ZVArtistListViewController::shareView());
    ASSERT_TRUE(reaches(ViewState::Content));
    ASSERT_EQ(tiles().size(), 5);
    EXPECT_EQ(tiles().at(2)->persistentId(), 11);

    pick(1);
    ASSERT_TRUE(reaches(ViewState::Empty));
    pick(0);
    pick(1);
    // No wait here: coming back to a category known to be empty must not pass through Loading.
    EXPECT_EQ(page->viewState(), ViewState::Empty);

    // The retry has to look for a reply again instead of repeating the remembered empty result.
    cacheSections(node(kFirst + 1), section("artist", 1, 1, "artist"));
    clickNoticeButton("NoneView");
    EXPECT_TRUE(reaches(ViewState::Content));
}

TEST_F(CategoryPagesTest, AnArtistListWithoutCategoriesIsEmptyAndNotKept)
{
    const QString cached = cacheSections(node(4), section("list", 0, 1, "list"));
    show(ZVArtistListViewController::shareView());
    ASSERT_TRUE(reaches(ViewState::Empty));
    // If the useless root stayed in the cache, the retry below would read it again and never get
    // its tabs.
    EXPECT_FALSE(QFile::exists(cached));

    clickNoticeButton("NoneView");
    EXPECT_TRUE(test::appears("pager"));
}

TEST_F(CategoryPagesTest, TheRadioPageRecoversFromAFailedRootAndAsksAgainForAnEmptyTab)
{
    service.addFault({.match = "id=87235", .times = 1});
    show(ZVRadioViewController::shareView());
    ASSERT_TRUE(reaches(ViewState::NetworkError));
    // Hiding and showing stands in for the retry button: the page must load its root again on
    // being shown after an error.
    page->hide();
    show(*page);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_EQ(tiles().first()->itemType, OnlineItemType::Radio);
    EXPECT_EQ(lastQuery("sub_list")["kset"], "mobile");
    EXPECT_FALSE(lastQuery("sub_list").contains("isg"));

    const auto& tabs = page->findChild<ZVTabView*>()->buttons();
    // Only the next request gets the empty reply, so the second visit to this tab can succeed.
    service.addFault({.match = "sub_list", .kind = Kind::Reply, .times = 1, .body = "TP=none"});
    test::pointer::click(*tabs.at(1));
    ASSERT_TRUE(reaches(ViewState::Empty));
    test::pointer::click(*tabs.at(0));
    EXPECT_EQ(page->viewState(), ViewState::Content);
    test::pointer::click(*tabs.at(1));
    // Unlike the artist page, this one asks again for an empty tab, and the full tab before it
    // came back without loading.
    EXPECT_EQ(page->viewState(), ViewState::Loading);
    EXPECT_TRUE(reaches(ViewState::Content));
}

} // namespace
