// A screen of song rows must paint in under 8 ms, whether the table holds 100 songs or 10,000. Opening and queueing
// 10,000 songs must cost at most 12 times what 1,000 do, and never hold the main thread for more than 100 ms.

#include "app/kit/Theme.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "app/playback/ZVPlayList.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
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

/// From making a playlist's page, through reading its songs and their flags, to the start of the first song.
void OpenAndQueueSongs(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const test::Home home;
    test::DevService service;
    service.addFault({.match = "convert_url", .kind = test::Fault::Kind::Hold});
    CloudManager::Instance();
    auto& lists = CPlaylistManager::Instance();
    const MediaPlaylistPtr list = lists.DefaultPlaylist();
    if (lists.AddItems(zv::unwrapSongs(sampleSongs(state.range(0))), list->playlistId()) != AddItemsResult::Added)
        return state.SkipWithError("the list was not filled");
    test::settle();

    std::chrono::duration<double, std::milli> longestTurn{};
    const auto turn = [&](const auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        longestTurn = std::max<decltype(longestTurn)>(longestTurn, Clock::now() - start);
    };
    for (auto _ : state) {
        std::unique_ptr<ZVSongListViewController> page;
        turn([&] {
            page = ZVSongListViewController::initWithObject(list);
            page->resize(kPage);
            page->show();
        });
        do
            turn([] { QApplication::processEvents(); });
        while (page->viewState() == ViewState::Loading);
        turn([&] { page->songListView().playAllMusic(); });
        // Paid and withheld songs stay out of the queue.
        if (ZVPlayList::sharedZVPlayList().getItemsListArray().size() < state.range(0) / 2)
            return state.SkipWithError("the songs were not queued");
    }
    state.counters["longest_turn_ms"] = longestTurn.count();
}

BENCHMARK(PaintSongRows)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndQueueSongs)->Arg(1'000)->Arg(10'000)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
