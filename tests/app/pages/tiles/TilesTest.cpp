/*
 * Checks what single tiles show for an item and how a TileGrid lays out, reuses and operates many
 * of them. The TileTest cases set items on a loose tile and read its labels, badge or caption. The
 * TileGridTest cases show a grid of fixed size, fill it with `setSections` and act with the
 * pointer, gathering the ids reported by `showDetail` in `opened`. Two of them set the state of
 * the shared collection and radio managers and expect the tiles to show it.
 */
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/buttons/ZVLogInButtonView.h"
#include "app/kit/images/ZVAnimatesView.h"
#include "app/kit/text/Label.h"
#include "app/pages/tiles/RoundTiles.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/pages/tiles/WideTiles.h"
#include "app/pages/tiles/ZVCollectionViewCell.h"
#include "app/pages/tiles/ZVRecDayMusicView.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVRadioManager.h"
#include "catalogue/items/ArtistItems.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"
#include "tests/support/DevService.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace {

namespace pointer = test::pointer;
using testing::ElementsAre;

// Returns the concrete type, so that a test can fill in more fields before the item goes to a
// tile.
template <class Item>
std::shared_ptr<Item> make(qint64 id, const QString& title = "标题")
{
    auto item = std::make_shared<Item>();
    item->setPersistentId(id);
    item->setTitle(title);
    return item;
}

// Each id equals the item's place in the list, so an id in `opened` tells which place was clicked.
OnlineItemList songLists(int count)
{
    OnlineItemList lists;
    for (int id = 0; id < count; ++id)
        lists.append(make<OnlineSonglistItemInfo>(id));
    return lists;
}

QString textOf(const QWidget& tile, const QString& label)
{
    return tile.findChild<zv::Label*>(label)->text();
}

TEST(TileTest, WordsListenCounts)
{
    ZVCollectionViewCell tile;
    // From 10'000 on, counts are given in units of 万 (ten thousand) with one decimal: 123'456
    // gives 12.3, and 99'999 rounds up to 10.0. Smaller counts stay as they are, and 0 shows
    // nothing.
    const std::pair<qint64, QString> cases[] = {
        {9999, "9999"}, {10'000, "1.0万"}, {99'999, "10.0万"}, {123'456, "12.3万"}, {0, ""}};
    for (const auto& [count, text] : cases) {
        const auto list = make<OnlineSonglistItemInfo>(1);
        list->listenCnt = count;
        tile.setObjectItem(list);
        EXPECT_EQ(tile.caption(), text);
    }
    ZVRadioCell station;
    station.setObjectItem(make<OnlineRadioItemInfoEx>(1));
    // A station always uses the unit: with no count set it shows "0.0万", where a song list with 0
    // shows an empty caption.
    EXPECT_EQ(station.caption(), "0.0万");
}

TEST(TileTest, AReusedTileKeepsNothingOfItsEarlierItem)
{
    test::ManualClock clock;
    // The badge shows today's date, so the clock is set to get a known text: "Sep." and "09".
    clock.setNow(QDateTime({2026, 9, 9}, {12, 0}));
    ZVCollectionViewCell tile;
    const auto daily = make<OnlineRecAdItemInfo>(1, "每日");
    // Never expected to load; it only has to be there, so that its absence after the reuse means
    // something.
    daily->imageUrl = "http://127.0.0.1:1/daily.jpg";
    tile.setObjectItem(daily);
    const auto* badge = tile.findChild<ZVRecDayMusicView*>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->monthText() + badge->dayText(), "Sep.09");

    tile.setObjectItem(make<OnlineArtistItemInfo>(2, "歌手"));
    EXPECT_EQ(textOf(tile, "txtTitle"), "歌手");
    EXPECT_EQ(tile.strURL(), "");
    // `findChild` finds hidden children too, so the badge must be gone and not merely hidden.
    EXPECT_FALSE(tile.findChild<ZVRecDayMusicView*>());
}

TEST(TileTest, AChartShowsItsTopSongsAndOneBadge)
{
    ZVRankViewCell tile;
    const auto chart = make<OnlineBillboardItemInfo>(1);
    chart->name1 = "晴天";
    chart->artist1 = "小满";
    chart->name2 = "无名";
    chart->isnew = true;
    // The second word decides. In the first case it is "HOT" and wins over `isnew`; in the second
    // case "HOT" stands first, there is no second word, and `isnew` gives the badge.
    const std::pair<QStringList, QString> badges[] = {{{"", "HOT"}, "lab_hot"}, {{"HOT"}, "lab_new"}};
    for (const auto& [words, badge] : badges) {
        chart->extendList = words;
        // The same tile takes both cases in turn, so the badge of the first must give way to that
        // of the second.
        tile.setObjectItem(chart);
        EXPECT_EQ(tile.badge(), badge);
    }
    EXPECT_EQ(textOf(tile, "txtName1"), "1.晴天-小满");
    // Without an artist the hyphen is left out too, and a missing third song leaves its line
    // blank, without a number.
    EXPECT_EQ(textOf(tile, "txtName2"), "2.无名");
    EXPECT_EQ(textOf(tile, "txtName3"), "");
}

class TileGridTest : public testing::Test {
protected:
    TileGridTest()
    {
        QObject::connect(&grid, &zv::TileGrid::showDetail,
                         [this](const OnlineItemPtr& item) { opened.push_back(item->persistentId()); });
        // The columns, the number of visible tiles and the ids expected in the tests depend on
        // this size.
        grid.resize(800, 550);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // The index counts the visible tiles, not the items: after scrolling, the same index gives
    // another item.
    zv::TileCell& tile(int index) { return *grid.visibleTiles().at(index); }
    ZVAnimatesView& sign(int index) { return *tile(index).findChild<ZVAnimatesView*>(); }
    ZVButton& button(int index) { return *tile(index).findChild<ZVButton*>(); }
    QWidget& part(const QString& name) { return *grid.findChild<QWidget*>(name); }

    test::DevService service;
    zv::TileGrid grid;
    std::vector<qint64> opened;
};

TEST_F(TileGridTest, RowsTakeTheirTilesFromTheFirstItemAndKeepTheirColumns)
{
    const OnlineItemPtr station = make<OnlineRadioItemInfoEx>(1);
    grid.setSections({{.items = songLists(3)},
                      {.items = {make<OnlineBillboardItemInfo>(1), station}, .style = TileStyle::Large},
                      {.items = {station, station, station}, .style = TileStyle::Large, .rowHeight = 155}});
    QStringList placed;
    for (const zv::TileCell* shown : grid.visibleTiles()) {
        placed << QString("%1@%2").arg(shown->metaObject()->className()).arg(shown->x());
        // No tile may stick out of its row, not even in the section that sets its own row height.
        EXPECT_TRUE(shown->parentWidget()->rect().contains(shown->geometry()));
    }
    // Small tiles start at the margin of 20 and step by 155; chart tiles step by 385.
    EXPECT_THAT(placed, ElementsAre("ZVCollectionViewCell@20", "ZVCollectionViewCell@175", "ZVCollectionViewCell@330",
                                    "ZVRankViewCell@20", "ZVRankViewCell@405", "ZVRadioCell@20", "ZVRadioCell@175",
                                    "ZVRadioCell@330"));
}

TEST_F(TileGridTest, HoverFollowsThePointerOverCoversAndThroughScrolling)
{
    grid.setSections({{.items = songLists(10'000)}});
    // Low on the tile, below its cover, the pointer does not bring up the button. The next move
    // goes onto the cover.
    pointer::moveTo(tile(1), QPoint(10, 170));
    EXPECT_FALSE(button(1).isVisible());
    pointer::moveTo(tile(1), QPoint(10, 10));
    EXPECT_TRUE(button(1).isVisible());

    // Scrolls by 100 rows of 195 pixels while the pointer stays put. The tile that comes to lie
    // under it must be entered, and the one that left must not stay so.
    grid.setContentOffset(100 * 195);
    EXPECT_EQ(std::ranges::count_if(grid.visibleTiles(), &zv::TileCell::isEntered), 1);
    // Counts every tile that exists, visible or not: 10'000 items must be served by a few reused
    // tiles.
    EXPECT_LE(grid.findChildren<zv::TileCell*>().size(), 20);
    pointer::click(tile(1), QPoint(10, 10));
    // Five tiles fit in a row, so the second tile of row 100 is item 100 * 5 + 1 = 501.
    EXPECT_THAT(opened, ElementsAre(501));
    EXPECT_FALSE(button(1).isVisible());
}

TEST_F(TileGridTest, OnlyTheCollectionInHandHasThePlayingSign)
{
    // Holds every request, so that no songs arrive and the playing state is only what the test
    // sets.
    service.addFault({.kind = test::Fault::Kind::Hold});
    auto& manager = ZVCollectionMusicManager::sharedCollectionMusicManager();
    grid.setSections(
        {{.items = {make<OnlineSonglistItemInfo>(5), make<OnlineAlbumItemInfo>(5), make<OnlineListItemInfo>(6)}}});
    pointer::moveTo(tile(0), QPoint(10, 10));
    pointer::click(button(0));
    EXPECT_EQ(manager.nowPlayingItem(), tile(0).object());
    manager.setIsPlaying(true);
    test::settle();
    EXPECT_EQ(button(0).nameImage(), "broad_pause");

    // Takes the pointer off the first tile, whose button gives way to the sign.
    pointer::moveTo(tile(2), QPoint(10, 10));
    EXPECT_TRUE(sign(0).isAnimates());
    EXPECT_FALSE(sign(1).isVisible());
    manager.setIsPlaying(false);
    test::settle();
    // When paused, the sign stays in view but stands still.
    EXPECT_TRUE(sign(0).isVisible() && !sign(0).isAnimates());

    // This kind of item is opened by its button instead of played, so the collection in hand does
    // not change.
    pointer::click(button(2));
    EXPECT_THAT(opened, ElementsAre(6));
    EXPECT_EQ(manager.nowPlayingItem(), tile(0).object());
}

TEST_F(TileGridTest, AStationIsKnownByItsRadioId)
{
    const auto station = [](int radioId) {
        // All stations get the same persistent id, so `radioId` is all that tells them apart.
        const auto item = make<OnlineRadioItemInfoEx>(0);
        item->radioId = radioId;
        return item;
    };
    // Rests the pointer below the single row, so that no tile is hovered and shows its button in
    // place of the sign.
    pointer::moveTo(grid, QPoint(1, 540));
    grid.setSections({{.items = {station(1), station(2)}}});
    // A new object, not one of those in the grid, so the match has to be made by id and not by
    // pointer.
    ZVRadioManager::sharedZVRadioManager().setCurrentRadioItemInfo(station(2));
    ZVRadioManager::sharedZVRadioManager().setIsPlaying(true);
    test::settle();
    EXPECT_FALSE(sign(0).isVisible());
    EXPECT_TRUE(sign(1).isAnimates());
}

TEST_F(TileGridTest, AReusedHeaderShowsOneGroupOfControls)
{
    QStringList heard;
    QObject::connect(&grid, &zv::TileGrid::selectIsHotSongList, [&](bool hot) { heard << (hot ? "hot" : "new"); });
    QObject::connect(&grid, &zv::TileGrid::showMoreDataWithSelction,
                     [&](const SectionItemInfo& section) { heard << section.label; });

    grid.setSections({{.header = {22, zv::Heading{.title = "歌单", .isSelectHot = true}}}});
    // At the right, the last title ends at the margin, as "更多" does.
    EXPECT_EQ(part("btnNew").geometry().right() + 1, part("btnNew").parentWidget()->width() - 20);
    EXPECT_LT(part("btnHot").geometry().right(), part("btnNew").x());
    pointer::click(part("btnHot"));
    pointer::click(part("btnNew"));
    // Without a title the two choices move to the left margin. The same header has to lay itself
    // out again for each call.
    grid.setSections({{.header = {22, zv::Heading{.isSelectHot = true}}}});
    EXPECT_EQ(part("btnHot").x(), 20);

    // A section to show more of brings "btnMore" and hides the choices left from the call before.
    grid.setSections({{.header = {22, zv::Heading{"电台", SectionItemInfo{.label = "电台"}}}}});
    EXPECT_FALSE(part("btnHot").isVisible());
    pointer::click(part("btnMore"));
    EXPECT_THAT(heard, ElementsAre("hot", "new", "电台"));
}

TEST_F(TileGridTest, TheFooterAsksOnceAndNotWhenAllIsLoaded)
{
    int asked = 0;
    QObject::connect(&grid, &zv::TileGrid::loadMoreItems, [&] { ++asked; });
    // Each case gives the state, the label and how often two clicks may ask for more.
    const std::tuple<FooterState, QString, int> cases[] = {{FooterState::NetworkError, "网络错误", 1},
                                                           {FooterState::Failed, "加载失败", 1},
                                                           {FooterState::AllLoaded, "没有更多数据", 0},
                                                           {FooterState::Ready, "点击加载更多", 1}};
    for (const auto& [state, label, times] : cases) {
        asked = 0;
        grid.setSections({{.footer = {82, state}}});
        EXPECT_EQ(grid.findChild<ZVLogInButtonView*>()->cellLabelText(), label);
        pointer::click(part("sectionFooter"));
        // The first click has started the loading, so the second must not ask again.
        pointer::click(part("sectionFooter"));
        EXPECT_EQ(asked, times);
        EXPECT_EQ(part("txtLoading").isVisible(), times == 1);
    }
}

} // namespace
