/*
 * Opens the queue popover over a playing queue and checks its rows, its edits and its layout.
 * playMusics fills the queue, open() puts the list on show, and clicks and keys then act on rows.
 * Edits are compared in the table, the current song and the database, which stored() reads anew at
 * every call.
 */
#include "app/kit/text/TextLayout.h"
#include "app/playback/ZVRadioManager.h"
#include "app/songs/SongActions.h"
#include "app/songs/queue/QueueTableView.h"
#include "app/songs/queue/ZVPopoverSongListView.h"
#include "app/songs/row/SongColumns.h"
#include "app/storage/ZVXKDBManager.h"
#include "tests/app/songs/SongTableTest.h"

using namespace test;

namespace {

class QueuePopover : public SongTableTest {
protected:
    QueueTableView& open() { return place(new ZVPopoverSongListView).songListTableView(); }
    static Ids stored() { return idsOf(ZVXKDBManager::sharedZVXKDBManager().queryDB()); }
};

TEST_F(QueuePopover, OpensAtTheSongThatPlays)
{
    Ids ids(80);
    std::iota(ids.begin(), ids.end(), 1);
    zv::songs::playMusics(songs(ids), 50);
    auto& table = open();
    // Row numbers start at 0 and ids at 1, so row 50 holds song 51. Its top at 0 means the table
    // has scrolled the playing row to the upper edge.
    EXPECT_EQ(rowOf(table, 50).txtSongName.rect.top(), 0);
    EXPECT_FALSE(shown("txtMessage"));

    doubleClickRow(table, 52);
    EXPECT_EQ(currentId(), 53);
    // Playing from the popover moves within the queue and must not replace it with the chosen
    // song.
    EXPECT_EQ(queue().getItemsListArray().size(), 80);
}

TEST_F(QueuePopover, DeletesTheSelectedEntriesAndNoOtherEntryOfTheirSongs)
{
    // Song 2 stands in rows 1 and 3. Deleting rows 1 and 4 must leave 1, 3, 2; deleting by song id
    // would take the second 2 along and leave 1, 3.
    zv::songs::playMusics(songs({1, 2, 3, 2, 5}), 0);
    auto& table = open();
    clickRow(table, 1);
    clickRow(table, 4, Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_EQ(idsOf(table.getDisplayItems()), (Ids{1, 3, 2}));
    EXPECT_EQ(stored(), (Ids{1, 3, 2}));
    EXPECT_EQ(currentId(), 1);

    click("btnClearPlayList");
    EXPECT_TRUE(shown("txtMessage"));
    EXPECT_EQ(stored(), Ids());
    // An emptied queue has no current song, given as -1, and playback stops with it.
    EXPECT_EQ(currentId(), -1);
    EXPECT_FALSE(player().bIsPlaying());
}

TEST_F(QueuePopover, AStationIsItsOnlyRowAndCannotBeDeleted)
{
    zv::songs::playMusics(songs({1, 2}), 0);
    auto& table = open();
    const auto station = std::make_shared<OnlineRadioItemInfoEx>();
    station->setTitle("清晨");
    station->radioId = landmark::kFirstStation;
    ZVRadioManager::sharedZVRadioManager().playRadioItem(station);
    // The popover is already open when the station starts, so the table has to switch from two
    // songs to the one row by itself.
    ASSERT_TRUE(waitUntil([&] { return table.model()->rowCount() == 1; }));
    EXPECT_EQ(rowOf(table, 0).txtSongName.text, "电台:清晨");
    EXPECT_FALSE(control("btnClearPlayList").isEnabled());

    clickRow(table, 0);
    press(Qt::Key_Delete);
    // The station hides the queue without touching it: Delete on its row leaves both songs stored.
    EXPECT_EQ(stored(), (Ids{1, 2}));
    EXPECT_TRUE(menuEntry(table, "menuPlay").isEnabled());
    for (const char* name : {"menuLike", "menuAddToPlaylist", "menuDownload", "menuDelete", "menuShare"})
        EXPECT_FALSE(menuEntry(table, name).isEnabled()) << name;
}

TEST_F(QueuePopover, ARowShowsATitleWithItsBadgeAndALongArtistWhole)
{
    const OnlineMediaItemPtr item = song(1);
    item->itemInfo->title = "Painting the First Snow";
    item->itemInfo->artist = "Sunday Cartographers";
    item->itemInfo->mediaQualityInfo.updateQualityOption(AudioQuality::Lossless);
    zv::songs::playMusics({item}, 0);
    const SongRow row = rowOf(open(), 0);
    // A rectangle exactly as wide as the text means that the title is not shortened, even with the
    // lossless badge taking room beside it.
    EXPECT_EQ(row.txtSongName.rect.width(), zv::textWidth(item->title(), zv::theme::font()));
    EXPECT_GE(row.txtArtist.rect.width(), zv::textWidth(item->artist(), zv::theme::font()));
    EXPECT_GT(row.btnMore.rect.left(), row.txtArtist.rect.right()) << "the more button stands in for the duration";
    EXPECT_EQ(row.btnMore.rect.right(), row.txtTime.rect.right());

    // The mini player's rows are too narrow for both side by side, and put the artist under the title.
    const SongRow mini(*item, SongRowKind::Mini, {0, 0, 340, SongColumns::rowHeight(SongRowKind::Mini)}, 1);
    // At 340 wide the title still gets its full width, and the artist starts at the same left edge
    // below it, measured in the small font.
    EXPECT_EQ(mini.txtSongName.rect.width(), zv::textWidth(item->title(), zv::theme::font()));
    EXPECT_EQ(mini.txtArtist.rect.left(), mini.txtSongName.rect.left());
    EXPECT_GE(mini.txtArtist.rect.top(), mini.txtSongName.rect.bottom());
    EXPECT_GE(mini.txtArtist.rect.width(), zv::textWidth(item->artist(), zv::theme::font(zv::theme::kFontSmall)));
}

} // namespace
