/*
 * Opens the song list page for online lists, albums, the daily recommendation, a chart, a
 * collected sheet and the listener's own playlists, and checks the header, table, pager and
 * buttons. `opens` replaces the page and waits for a view state, and `shows` waits until the table
 * holds exactly the given ids. The playlist tests change a list through the shared
 * CPlaylistManager, behind the page's back, and expect the page to follow. The last test looks at
 * the header alone.
 */
#include "app/foundation/NotificationNames.h"
#include "app/kit/buttons/TextButton.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/kit/text/Label.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/PromotionItems.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"
#include "tests/app/songs/SongTableTest.h"

using namespace test;

namespace {

// Tests also use the two ids that follow, so those must be songs as well.
constexpr qint64 kSong = landmark::kFirstSong;

// Sets only the id and the title; whatever else a page shows has to come from elsewhere. The
// default title is what a test finds when the details could not be loaded.
template <class Item>
OnlineItemPtr itemOf(qint64 id, const QString& title = "标题")
{
    auto item = std::make_shared<Item>();
    item->setPersistentId(id);
    item->setTitle(title);
    return item;
}

QString textOf(const QString& label)
{
    return control<zv::Label>(label).text();
}

class SongListPage : public SongTableTest {
protected:
    // The parameter is generic because the page can be made from an online item, a ZVSongSheetInfo
    // or a playlist. Pages made earlier in the test are deleted first, so pointers to their
    // controls must not be used after a second call. The first call deletes a null pointer, which
    // does nothing.
    [[nodiscard]] bool opens(const auto& object, ViewState state = ViewState::Content)
    {
        delete page;
        page = &place(ZVSongListViewController::initWithObject(object).release());
        return reaches(state);
    }

    [[nodiscard]] bool reaches(ViewState state)
    {
        return waitUntil([&] { return page->viewState() == state; });
    }

    // Polls, because the table may catch up with a change only after the event loop has run. The
    // order of the ids counts too.
    [[nodiscard]] bool shows(const Ids& ids)
    {
        return waitUntil([&] { return idsOf(table().getDisplayItems()) == ids; });
    }

    ZVSonglistTableView& table() { return page->songListView(); }

    // Signs in before creating the list, then settles, so that the news of these changes is over
    // before a page is opened on it.
    MediaPlaylistPtr playlistOf(const Ids& ids)
    {
        signInListener();
        MediaPlaylistPtr list = CPlaylistManager::Instance().CreatePlaylist("路上");
        add(list, ids);
        settle();
        return list;
    }

    static void add(const MediaPlaylistPtr& list, const Ids& ids)
    {
        CPlaylistManager::Instance().AddItems(zv::unwrapSongs(songs(ids)), list->playlistId());
    }

    ZVSongListViewController* page = nullptr;
};

TEST_F(SongListPage, ALongListComesAHundredSongsAtATime)
{
    ASSERT_TRUE(opens(itemOf<OnlineSonglistItemInfo>(landmark::kLongSongList)));
    EXPECT_NE(textOf("txtDesc"), "");
    // The picture is waited for separately, as Content does not promise that it has arrived.
    EXPECT_TRUE(waitUntil([] { return control<zv::CoverImageView>("iconImageView").picture().isLoaded(); }));
    const Ids first = idsOf(table().getDisplayItems());
    EXPECT_EQ(first.size(), 100);

    // Scrolls to the bottom first; otherwise the check below that the header is back at 0 would
    // prove nothing.
    clickRow(table(), 0);
    press(Qt::Key_End);
    auto* pager = page->findChild<ZVPageFlipView*>();
    // At a hundred songs a page, more than ten pages means a list of more than 1000 songs.
    EXPECT_GT(pager->numberPages(), 10);
    service.clearRequests();
    // The button is found by the page number it stands for, not by its place in the row.
    pointer::click(**std::ranges::find(pager->items(), 3, &ZVPageFlipViewItem::selectedItemIndex));
    ASSERT_TRUE(reaches(ViewState::Content));
    // Pages count from 1 and songs from 0: page 3 starts at (3 - 1) * 100 = 200.
    EXPECT_EQ(service.requests("sub_list").at(0).params["start"], "200");
    EXPECT_NE(idsOf(table().getDisplayItems()), first);
    EXPECT_EQ(pager->currentPage(), 3);
    EXPECT_EQ(control("tableViewHeaderView").y(), 0);

    // 45 songs fit on one page, so the pager is hidden and Play queues the whole list.
    ASSERT_TRUE(opens(itemOf<OnlineSonglistItemInfo>(landmark::kFreeSongList)));
    EXPECT_TRUE(page->findChild<ZVPageFlipView*>()->isHidden());
    click("btnPlay");
    EXPECT_EQ(queue().getItemsListArray().size(), 45);
}

TEST_F(SongListPage, EachKindHasItsOwnHeader)
{
    ASSERT_TRUE(opens(itemOf<OnlineAlbumItemInfo>(landmark::kSamplerAlbum)));
    EXPECT_NE(textOf("txtArtistMan"), "");
    EXPECT_NE(textOf("txtPublish"), "");
    EXPECT_FALSE(shown("txtDesc"));

    ASSERT_TRUE(opens(itemOf<OnlineRecAdItemInfo>(0)));
    // The item itself is titled "标题", so this title does not come from the item.
    EXPECT_EQ(textOf("txtTitle"), "每日歌曲推荐");
    EXPECT_EQ(table().getDisplayItems().size(), 30);
    EXPECT_FALSE(shown("btnCollect") || shown("btnShareList"));

    ASSERT_TRUE(opens(ZVSongSheetInfo{.id = landmark::kFreeSongList, .name = "收来的"}));
    EXPECT_EQ(textOf("txtTitle"), "收来的");
    // A sheet is a list already collected, so the button says so although this test collected
    // nothing.
    EXPECT_EQ(control<ZVButtonCell>("btnCollect").text(), "已收藏");

    EXPECT_TRUE(opens(itemOf<OnlineBillboardItemInfo>(landmark::kFirstBoard), ViewState::Empty)) << "it has no tab";
}

TEST_F(SongListPage, FailedDetailsAreDoneWithoutAndFailedSongsAreAskedForAgain)
{
    // The details and the songs are separate requests. Both fail here: without details the header
    // falls back on the item's own title, while without songs the page is in NetworkError and its
    // buttons are off.
    service.addFault({.match = "get_songlist_info2"});
    service.addFault({.match = "sub_list"});
    ASSERT_TRUE(opens(itemOf<OnlineSonglistItemInfo>(landmark::kFreeSongList), ViewState::NetworkError));
    EXPECT_EQ(textOf("txtTitle"), "标题");
    for (const char* button : {"btnPlay", "btnDownloadAll", "btnCollect", "btnShareList"})
        EXPECT_FALSE(control(button).isEnabled()) << button;

    service.clearFaults();
    // The news that the network is back is enough to load again; nothing is clicked.
    zv::notifications::post(kNetWorkDidReconneted);
    ASSERT_TRUE(reaches(ViewState::Content));
    EXPECT_TRUE(control("btnShareList").isEnabled());
}

TEST_F(SongListPage, CollectsAListAndAsksBeforeLettingItGo)
{
    const qint64 id = landmark::kPaidSongList;
    auto& sheets = ZVCollectSheetorMgr::shareIns();
    signInListener();
    ASSERT_TRUE(opens(itemOf<OnlineSonglistItemInfo>(id)));
    auto& button = control<ZVButtonCell>("btnCollect");

    pointer::click(button);
    // Read before the event loop runs again, so the button goes off within the click itself and a
    // second click cannot send the request twice.
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(isTold("收藏成功"));
    EXPECT_EQ(button.text(), "已收藏");
    {
        // Lives in a block of its own, so that it is gone before the next answerer, which agrees,
        // is created.
        const AlertAnswerer cancel("alertSecondButton");
        pointer::click(button);
        // After a refusal nothing was sent, so the button stays on and the list stays collected.
        EXPECT_TRUE(button.isEnabled() && sheets.isCollectedForSheetId(id));
    }
    const AlertAnswerer agree;
    // With the service gone the removal fails, and the button must keep its old words. The same
    // click works once the service is back.
    service.stop();
    pointer::click(button);
    EXPECT_TRUE(isTold("取消收藏失败"));
    EXPECT_EQ(button.text(), "已收藏");
    service.start();
    pointer::click(button);
    EXPECT_TRUE(isTold("取消收藏成功"));
    EXPECT_EQ(button.text(), "收藏");
}

TEST_F(SongListPage, AnAlbumBecomesAPlaylistOfItsOwnName)
{
    signInListener();
    ASSERT_TRUE(opens(itemOf<OnlineAlbumItemInfo>(landmark::kSamplerAlbum, "初见")));
    // Listens before the click, so the notification cannot be missed.
    const Posted created(ZVAddPlaylistSuccessNotification);
    const auto collectIntoNewList = [] {
        click("btnCollect");
        auto& choices = control<QAbstractItemView>("playlistTableView");
        // Row 1 is the choice that makes a new playlist. The click goes to the viewport, which is
        // the widget that receives a view's mouse events.
        pointer::click(*choices.viewport(), choices.visualRect(choices.model()->index(1, 0)).center());
    };
    collectIntoNewList();
    ASSERT_TRUE(waitUntil([&] { return !created.isEmpty(); }));
    const auto list = created.first().value<MediaPlaylistPtr>();
    // The name is the title of the album item that was opened.
    EXPECT_EQ(list->playlistTitle(), "初见");
    EXPECT_THAT(idsInPlaylist(list), testing::Contains(kSong));

    // The second round tries the same name again and must be refused, as the first playlist still
    // exists.
    collectIntoNewList();
    EXPECT_TRUE(isTold("该表名已存在。"));
}

TEST_F(SongListPage, APlaylistAsksForItsFlagsOnceAndOpensWithoutTheService)
{
    const MediaPlaylistPtr list = playlistOf({kSong, landmark::kPurchaseSong});
    ASSERT_TRUE(opens(list));
    const qint64 flags = table().getDisplayItems().at(1)->chargeStatus();
    EXPECT_NE(flags, 0);
    service.clearRequests();
    ASSERT_TRUE(opens(list));
    // The first page was deleted by then, so the flags must have been kept outside it.
    EXPECT_THAT(service.requests("music.pay"), testing::IsEmpty());

    service.stop();
    // Added while the service is gone, so its flags cannot be fetched. The list must still be
    // shown whole, with the flags known before.
    add(list, {kSong + 1});
    ASSERT_TRUE(opens(list));
    ASSERT_TRUE(shows({kSong, landmark::kPurchaseSong, kSong + 1}));
    EXPECT_EQ(table().getDisplayItems().at(1)->chargeStatus(), flags);
}

TEST_F(SongListPage, APlaylistIsFollowedAndWaitsOutASynchronisation)
{
    const MediaPlaylistPtr list = playlistOf({});
    ASSERT_TRUE(opens(list, ViewState::Empty));
    add(list, {kSong});
    EXPECT_TRUE(shows({kSong}));
    CPlaylistManager::Instance().RenamePlaylist(list->playlistId(), "回家");
    EXPECT_TRUE(waitUntil([] { return textOf("txtTitle") == "回家"; }));

    auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    // The song is added while the setting says that a synchronisation is running, and the end is
    // announced while the page is hidden. Shown again, the page must still catch up.
    settings.setCloudIn(true);
    add(list, {kSong + 1});
    settle();
    page->hide();
    // Cleared before the announcement, so that whoever hears it finds the synchronisation over.
    settings.setCloudIn(false);
    zv::notifications::post(kOnCloudSyncEnd);
    page->show();
    EXPECT_TRUE(shows({kSong, kSong + 1}));
}

TEST_F(SongListPage, DeletesTheChosenSongsWhereverTheyHaveMoved)
{
    const MediaPlaylistPtr list = playlistOf({kSong, kSong + 1, kSong + 2});
    ASSERT_TRUE(opens(list));
    clickRow(table(), 1);
    {
        const AlertAnswerer cancel("alertSecondButton");
        press(Qt::Key_Delete);
        EXPECT_EQ(cancel.questions, QStringList{"是否将选中歌曲从歌单中删除？"});
    }
    const AlertAnswerer agree;
    // Moves the chosen song from position 1 to 0 just before it is deleted. Deleting by the old
    // position would remove kSong + 2 and leave kSong + 1; deleting the song itself leaves only
    // kSong + 2, as checked below.
    CPlaylistManager::Instance().RemoveItemAt(list->playlistId(), 0);
    menuEntry(table(), "menuDelete").trigger();
    EXPECT_TRUE(isTold("删除歌曲成功!"));
    EXPECT_EQ(idsInPlaylist(list), Ids{kSong + 2});
    ASSERT_TRUE(shows({kSong + 2}));

    table().selectAll();
    menuEntry(table(), "menuDelete").trigger();
    // A list that loses its last song changes to Empty, and there is nothing left to play.
    EXPECT_TRUE(reaches(ViewState::Empty));
    EXPECT_FALSE(control("btnPlay").isEnabled());
}

TEST(SongListHeaderFoot, TheRowUnderTheWashGrowsTheHeaderThatHoldsIt)
{
    SongListHeader first("我的下载");
    SongListHeader second("我的下载");
    // Has no parent yet; the header that is given it becomes its parent and, by Qt's rule, deletes
    // it.
    auto* tabs = new QWidget;
    tabs->setFixedHeight(48);

    first.setFoot(tabs);
    EXPECT_EQ(first.minimumHeight(), SongListHeader::kHeight + 48);
    // Moving the row must also give back its 48 pixels in the first header, which returns to
    // kHeight.
    second.setFoot(tabs);
    EXPECT_EQ(tabs->parentWidget(), &second);
    EXPECT_EQ(second.minimumHeight(), SongListHeader::kHeight + 48);
    EXPECT_EQ(first.minimumHeight(), SongListHeader::kHeight);
}

} // namespace
