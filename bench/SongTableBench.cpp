// A screen of song rows must paint in under 8 ms, whether the table holds 100 songs or 10,000. Opening and queueing
// 10,000 songs must cost at most 12 times what 1,000 do, and never hold the main thread for more than 100 ms.

#include "app/kit/Theme.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/songs/queue/QueueTableView.h"
#include "app/songs/queue/ZVPopoverSongListView.h"
#include "app/songs/row/ZVTableCellView.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "app/storage/ZVXKDBManager.h"
#include "bench/LongestStep.h"
#include "fee/SongRights.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize kPage{810, 560};

OnlineMediaItemList sampleSongs(qint64 count)
{
    const auto word = [](qint64 seed, qint64 length) {
        QString text;
        for (qint64 place = 0; place < length; ++place)
            text += QChar(static_cast<char16_t>(0x4E00 + (seed * 7 + place) % 500));
        return text;
    };
    MediaItemList songs;
    for (qint64 id = 1; id <= count; ++id) {
        const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
        song->persistentId = test::landmark::kFirstSong + id;
        song->title = word(id, 2 + id % 18);
        song->artist = word(id + 1, 3);
        song->album = word(id + 2, 6);
        song->duration = 200;
        song->mediaQualityInfo.updateQualityOption(id % 2 != 0 ? AudioQuality::Lossless : AudioQuality::High);
        songs.append(song);
    }
    return zv::wrapSongs(songs);
}

/// Each frame shows a whole screen of other rows.
void PaintSongRows(benchmark::State& state)
{
    zv::applyTheme(*qApp);
    ZVSonglistTableView table;
    table.resize(kPage);
    table.show();
    test::settle();
    table.setDisplayItems(sampleSongs(state.range(0)));
    QScrollBar& bar = *table.verticalScrollBar();
    for (auto _ : state) {
        bar.setValue((bar.value() + kPage.height()) % bar.maximum());
        table.viewport()->repaint();
    }
}

/// As the listener would: on the artist's name, where no button is.
void doubleClickSong(const ZVSonglistTableView& table, int row)
{
    const auto& cells = static_cast<const ZVTableCellView&>(*table.itemDelegate());
    const QPoint point = test::pointer::inWindow(*table.viewport(), cells.contentsOf(row).txtArtist.rect.center());
    QTest::mouseDClick(table.window()->windowHandle(), Qt::LeftButton, {}, point);
}

/// From making a playlist's page, through reading its songs and their flags and showing them, to a double click on a
/// song, which makes the list the queue, stores it, brings the queue's table up to date and starts that song.
void OpenAndQueueSongs(benchmark::State& state)
{
    const test::Home home;
    test::DevService service;
    service.addFault({.match = "convert_url", .kind = test::Fault::Kind::Hold});
    CloudManager::Instance();
    auto& lists = CPlaylistManager::Instance();
    const MediaPlaylistPtr list = lists.DefaultPlaylist();
    if (lists.AddItems(zv::unwrapSongs(sampleSongs(state.range(0))), list->playlistId()) != AddItemsResult::Added)
        return state.SkipWithError("the list was not filled");
    // As start-up does once the window is painted. The engine's rate can only be set once it is there, so this waits
    // for it, rather than charging the first round with loading it.
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    player.initialize();
    player.setPlaybackRate(1);
    // The play bar's list of the queue, left open beside the page.
    ZVPopoverSongListView queueView;
    queueView.show();
    test::settle();

    auto& queue = ZVPlayList::sharedZVPlayList();
    bench::LongestStep turns;
    for (auto _ : state) {
        // Otherwise the double click would find the list queued already, and neither queue nor store it.
        state.PauseTiming();
        queue.clearPlayList();
        test::settle();
        state.ResumeTiming();
        std::unique_ptr<ZVSongListViewController> page;
        turns.take([&] {
            page = ZVSongListViewController::initWithObject(list);
            page->resize(kPage);
            page->show();
        });
        do
            turns.take([] { QApplication::processEvents(); });
        while (page->viewState() == ViewState::Loading);
        turns.take([&] { page->repaint(); });

        // Paid and withheld songs stay out of the queue, and refuse a double click.
        ZVSonglistTableView& table = page->songListView();
        const OnlineMediaItemList songs = table.getDisplayItems();
        const auto playable = std::ranges::find_if(songs, [](const auto& song) { return canPlayMediaItem(song); });
        if (playable == songs.end())
            return state.SkipWithError("no song may play");
        const int row = static_cast<int>(playable - songs.begin());
        if (!table.viewport()->rect().contains(table.visualRect(table.model()->index(row, 0))))
            table.scrollToRow(row);
        turns.take([&] { doubleClickSong(table, row); });
        turns.take([] { QApplication::processEvents(); });
        ZVXKDBManager::sharedZVXKDBManager().waitForWrites();
        if (queue.getItemsListArray().size() < state.range(0) / 2 || queue.currentMediaItem() != *playable ||
            queueView.findChild<QueueTableView*>()->model()->rowCount() != queue.getItemsListArray().size())
            return state.SkipWithError("the songs were not queued");
        turns.take([&] { page.reset(); });
    }
    state.counters["longest_turn_ms"] = turns.milliseconds();
}

BENCHMARK(PaintSongRows)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndQueueSongs)->Arg(1'000)->Arg(10'000)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
