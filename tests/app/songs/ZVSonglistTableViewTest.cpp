/*
 * Drives the song table as a listener would, with clicks, keys and menu entries, and checks the
 * effects on the queue, the stored queue, the playlists, the downloads and the scroll position. A
 * test fills a table through tableOf, acts on rows by number and then compares ids or the message
 * that was told. Player, queue and managers are shared objects, so a later step in a test builds
 * on what the earlier ones left in them.
 */
#include "app/account/SignInPrompts.h"
#include "app/foundation/NotificationNames.h"
#include "app/library/ZVDataManager.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/items/CollectionItems.h"
#include "platform/Reachability.h"
#include "tests/app/songs/SongTableTest.h"
#include "tests/support/ManualClock.h"

#include <QScrollBar>
#include <QSignalSpy>

using namespace test;
using namespace std::chrono_literals;

namespace {

constexpr char kLiked[] = "成功添加到'我喜欢听'列表中，请在'我的歌单'里面查看!";
constexpr qint64 kPaidToPlay = 0xF;

Ids queued()
{
    return idsOf(queue().getItemsListArray());
}

Ids stored()
{
    return idsOf(ZVXKDBManager::sharedZVXKDBManager().queryDB());
}

/// Counts the paints of a widget.
struct PaintCount : QObject {
    // The filter returns false for each event, so the widget still paints as usual while it is
    // counted.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

class SongTable : public SongTableTest {
protected:
    ZVSonglistTableView& tableOf(const OnlineMediaItemList& items, SongRowKind kind = SongRowKind::Normal)
    {
        auto& table = place(new ZVSonglistTableView(kind));
        table.setDisplayItems(items);
        return table;
    }
};

TEST_F(SongTable, ADoubleClickQueuesThePlayableSongsAndStartsItsOwn)
{
    const OnlineMediaItemList items = songs({1, 2, 3, 4});
    items[0]->itemInfo->copyrightFlag = 1;
    items[1]->itemInfo->chargeStatus = kPaidToPlay;
    auto& table = tableOf(items);
    // Radio is set first so that the change back to an ordinary list can be seen once a song is
    // really started.
    player().setPlayListType(PlayListType::Radio);

    doubleClickRow(table, 0);
    EXPECT_TRUE(isTold(kWithheld));
    doubleClickRow(table, 1);
    EXPECT_TRUE(isTold(kMustPay));
    // A refused double click must not fill the queue, not even with the playable songs 3 and 4.
    EXPECT_EQ(queued(), Ids());

    doubleClickRow(table, 3);
    EXPECT_EQ(player().playListType(), PlayListType::Ordinary);
    // Row 3 becomes position 1 of the queue because songs 1 and 2 are left out. Using the row
    // number as the queue's position would miss song 4.
    EXPECT_EQ(queued(), (Ids{3, 4}));
    EXPECT_EQ(stored(), (Ids{3, 4}));
    EXPECT_EQ(currentId(), 4);

    table.playAllMusic();
    EXPECT_EQ(currentId(), 3);
    // Only the withheld and the paid song remain, so there is nothing to play and the former queue
    // has to survive.
    table.setDisplayItems(items.mid(0, 2));
    table.playAllMusic();
    EXPECT_TRUE(isTold(kMustPay));
    EXPECT_EQ(queued(), (Ids{3, 4}));
}

TEST_F(SongTable, AListThatIsOpenedAgainIsStillTheQueue)
{
    const OnlineMediaItemList first = songs({1, 2});
    auto& table = tableOf(first);
    table.playAllMusic();
    // These are new objects with the same ids in the same order. The queue still holding the
    // pointers of the first list proves that it was not replaced.
    table.setDisplayItems(songs({1, 2}));
    doubleClickRow(table, 1);
    EXPECT_EQ(ZVPlayList::sharedZVPlayList().getItemsListArray(), first);
    EXPECT_EQ(currentId(), 2);

    // The same songs in another order count as another list, so the queue is replaced.
    table.setDisplayItems(songs({2, 1}));
    table.playAllMusic();
    EXPECT_EQ(queued(), (Ids{2, 1}));
}

TEST_F(SongTable, PlayingFromTheMenuAppendsOnlyWhatTheQueueLacks)
{
    auto& table = tableOf(songs({1, 2}));
    table.playAllMusic();
    table.setDisplayItems(songs({5, 2, 6}));
    // Song 6 is clicked before song 2, yet song 2 in the upper row is the one that plays. The
    // queue 1 2 already has song 2, so 6 alone is appended, and the unselected 5 stays out.
    clickRow(table, 2);
    clickRow(table, 1, Qt::ControlModifier);
    menuEntry(table, "menuPlay").trigger();
    EXPECT_EQ(queued(), (Ids{1, 2, 6}));
    EXPECT_EQ(stored(), (Ids{1, 2, 6}));
    EXPECT_EQ(currentId(), 2);
}

TEST_F(SongTable, TheHeartAsksForASignInThenTogglesAndIsRepainted)
{
    auto& table = tableOf(songs({1, 2}), SongRowKind::Like);
    const QRect heart = rowOf(table, 1).btnLike.rect;
    {
        // The answerer lives in this block only, so the question is answered here and the clicks
        // after the sign-in run without it.
        const AlertAnswerer agree;
        const QSignalSpy requests(&SignInPrompts::instance(), &SignInPrompts::logInRequested);
        pointer::click(*table.viewport(), heart.center());
        EXPECT_EQ(agree.questions, QStringList{"登录后喜欢的歌曲才能被记录哟！"});
        EXPECT_EQ(requests.size(), 1);
    }
    signInListener();
    pointer::click(*table.viewport(), heart.center());
    EXPECT_TRUE(isTold(kLiked));
    EXPECT_EQ(rowOf(table, 1).btnLike.text, "index_like_after");
    // A click on the heart must not select the row beneath it.
    EXPECT_EQ(table.selectedRows(), QList<int>());
    pointer::click(*table.viewport(), heart.center());
    EXPECT_TRUE(isTold("取消喜欢成功!"));
    EXPECT_FALSE(CPlaylistManager::Instance().IsFavorite(2));

    // Paints still pending from the clicks are let through first. Otherwise they would be counted
    // as the answer to the notification.
    settle();
    const PaintCount paints(table.viewport());
    zv::notifications::post(ZVNotificatonMyFavoriteState);
    EXPECT_TRUE(waitUntil([&] { return paints.count > 0; }));
}

TEST_F(SongTable, TheMenuAddsTheSongsThatWereSelectedWhenItOpened)
{
    auto& table = tableOf(songs({1, 2, 3}));
    table.selectAll();
    EXPECT_FALSE(menuEntry(table, "menuAddToFavorites").isEnabled());
    // Sharing takes a single song: the entry is off with three selected and on with one.
    EXPECT_FALSE(menuEntry(table, "menuShare").isEnabled());
    table.selectRow(0);
    EXPECT_TRUE(menuEntry(table, "menuShare").isEnabled());

    signInListener();
    const MediaPlaylistPtr list = CPlaylistManager::Instance().CreatePlaylist("R&B");
    table.selectAll();
    // Several entries can bear this name, and the last of them is the list that was just created.
    // Its ampersand is doubled because Qt reads a single one in an action's text as the mark of a
    // shortcut key.
    QAction& add = *table.makeMenu()->findChildren<QAction*>("menuAddToList").last();
    QAction& like = menuEntry(table, "menuLike");
    EXPECT_EQ(add.text(), "R&&B");
    // The table now shows song 9 alone, so an entry that read the table when triggered would add
    // the wrong song.
    table.setDisplayItems(songs({9}));
    add.trigger();
    EXPECT_THAT(idsInPlaylist(list), testing::UnorderedElementsAre(1, 2, 3));
    like.trigger();
    EXPECT_TRUE(isTold(kLiked));
    // Unlike the heart, the menu entry does not toggle: a second time it adds nothing and says so.
    like.trigger();
    EXPECT_TRUE(isTold("歌单中已经包含相关歌曲，不支持重复添加！"));
}

TEST_F(SongTable, TheDownloadButtonQueuesASongOnce)
{
    auto& table = tableOf(songs({landmark::kLosslessSong}));
    const QPoint button = rowOf(table, 0).btnDownload.rect.center();
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    pointer::click(*table.viewport(), button);
    EXPECT_TRUE(isTold("无法连接网络，操作失败。"));

    // An empty value lifts the forced status, so the same click now gets through.
    zv::Reachability::instance().force(std::nullopt);
    pointer::click(*table.viewport(), button);
    auto& downloads = ZVDataManager::dataManager();
    ASSERT_TRUE(waitUntil([&] { return downloads.isDownLoadedOrDownLoading(landmark::kLosslessSong); }));
    // Listening starts after the song is known to the downloads. Asking again is answered as a
    // success but posts no notification.
    const Posted checks(ZVShowDownloadTipsNotification);
    table.downloadAllMusic();
    EXPECT_TRUE(isTold("已加入下载列表!"));
    EXPECT_TRUE(checks.isEmpty());
}

TEST_F(SongTable, TheMoreButtonSelectsItsRowAloneAndOpensTheMenu)
{
    auto& table = tableOf(songs({1, 2, 3}));
    // All rows are selected first, so that it shows when the button reduces the selection to its
    // own row.
    table.selectAll();
    pointer::click(*table.viewport(), rowOf(table, 1).btnMore.rect.center());
    EXPECT_EQ(table.selectedRows(), QList<int>{1});
    control("songMenu").close();
}

TEST_F(SongTable, ABoughtAlbumsTitleIsALink)
{
    const auto album = std::make_shared<OnlineAlbumItemInfo>();
    album->setTitle("夜航");
    // tableOf takes songs only, so the table starts empty and gets the album through the overload
    // for general items.
    auto& table = tableOf({}, SongRowKind::BuyAlbum);
    table.setDisplayItems(OnlineItemList{album});
    OnlineItemPtr opened;
    QObject::connect(&table, &ZVSonglistTableView::linkWithObject, [&](const OnlineItemPtr& item) { opened = item; });
    // The double click lands on the artist, which shows that the title alone is the link.
    doubleClickRow(table, 0);
    EXPECT_EQ(opened, nullptr);
    pointer::click(*table.viewport(), rowOf(table, 0).txtSongName.rect.center());
    EXPECT_EQ(opened, album);
}

TEST_F(SongTable, HeaderAndFooterScrollWithRowsThatKeepTheirPlaceAndSelection)
{
    // The parentheses make a list of 100 elements, which then get the ids 1 to 100. Row r
    // therefore holds song r + 1.
    Ids ids(100);
    std::iota(ids.begin(), ids.end(), 1);
    OnlineMediaItemList items = songs(ids);
    auto& table = tableOf(items);
    auto* header = new QWidget;
    auto* footer = new QWidget;
    header->setFixedHeight(200);
    footer->setFixedHeight(110);
    table.setHeaderView(header);
    table.setFooterView(footer);
    // The header takes 200 pixels, which leaves 32 between it and the first row.
    EXPECT_EQ(rowOf(table, 0).txtNum.rect.top(), 232);

    clickRow(table, 2);
    press(Qt::Key_End);
    EXPECT_EQ(footer->geometry().bottom(), table.viewport()->rect().bottom());
    // QRect::bottom() is the last line inside the rectangle, so one more is the footer's first
    // line: no gap and no overlap.
    EXPECT_EQ(rowOf(table, 99).txtNum.rect.bottom() + 1, footer->y());
    EXPECT_EQ(control("songCaptions").y(), 0);
    clickRow(table, 97);
    clickRow(table, 99, Qt::ShiftModifier);
    EXPECT_EQ(idsOf(table.selectedSongs()), (Ids{98, 99, 100}));

    const int position = table.verticalScrollBar()->value();
    // The new song moves the selected ones from rows 97 to 99 down to rows 98 to 100. The
    // selection must follow the songs and not the row numbers, while the scroll position stays.
    items.prepend(song(500));
    table.setDisplayItems(items);
    settle();
    EXPECT_EQ(table.verticalScrollBar()->value(), position);
    EXPECT_EQ(idsOf(table.selectedSongs()), (Ids{98, 99, 100}));
    press(Qt::Key_PageUp);
    EXPECT_LT(table.verticalScrollBar()->value(), position);
    press(Qt::Key_Home);
    EXPECT_EQ(header->y(), 0);
}

TEST_F(SongTable, ThePlayingSignMovesOnlyWhileItCanBeSeen)
{
    const Desktop desktop({.sound = true});
    Tunes tunes;
    // The song brings a file of its own because the fixture holds requests for addresses, and this
    // test needs a player that is really playing.
    auto& table = tableOf({song(1, tunes.make("1.flac", 1000))});
    table.playAllMusic();
    ASSERT_TRUE(waitUntil([] { return player().bIsPlaying(); }));

    ManualClock clock;
    const auto sign = [&] { return table.viewport()->grab(rowOf(table, 0).musicPlayState).toImage(); };
    const QImage first = sign();
    clock.advance(100ms);
    EXPECT_NE(sign(), first);

    // The frame that was already asked for still comes, and no other.
    table.hide();
    // With the 100 ms from before this makes 1000 ms, a full round of ten frames. A sign that had
    // kept moving would be back at its first picture, so a different picture shows that it
    // stopped.
    clock.advance(900ms);
    EXPECT_NE(sign(), first) << "it has run through all ten frames";
}

} // namespace
