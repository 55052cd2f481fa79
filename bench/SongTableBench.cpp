// A screen of song rows must paint in under 8 ms, whether the table holds 100 songs or 10,000. Opening and queueing
// 10,000 songs must cost at most 12 times what 1,000 do, and never hold the main thread for more than 100 ms.

#include "app/kit/Theme.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "app/storage/ZVXKDBManager.h"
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
        song->persistentId = id;
        song->title = word(id, 2 + id % 18);
        song->artist = word(id + 1, 3);
        song->album = word(id + 2, 6);
        song->duration = 200;
        song->mediaQualityInfo.updateQualityOption(id % 2 != 0 ? AudioQuality::Lossless : AudioQuality::High);
        songs.append(song);
    }
    return zv::wrapSongs(songs);
}

struct ShownTable : ZVSonglistTableView {
    ShownTable()
    {
        zv::applyTheme(*qApp);
        resize(kPage);
        show();
        test::settle();
    }
};

/// Each frame shows a whole screen of other rows.
void PaintSongRows(benchmark::State& state)
{
    ShownTable table;
    table.setDisplayItems(sampleSongs(state.range(0)));
    QScrollBar& bar = *table.verticalScrollBar();
    for (auto _ : state) {
        bar.setValue((bar.value() + kPage.height()) % bar.maximum());
        table.viewport()->repaint();
    }
}

/// From the songs in hand to their first paint and on to the start of the first, all of it on the main thread.
void OpenAndQueueSongs(benchmark::State& state)
{
    ShownTable table;
    std::chrono::duration<double, std::milli> longest{};
    for (auto _ : state) {
        const OnlineMediaItemList songs = sampleSongs(state.range(0));
        const auto start = std::chrono::steady_clock::now();
        table.setDisplayItems(songs);
        table.viewport()->repaint();
        table.playAllMusic();
        const std::chrono::duration<double> held = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(held.count());
        longest = std::max<decltype(longest)>(longest, held);

        ZVMusicPlayer::sharedZVMusicPlayer().playWithOnlineItem(nullptr);
        if (ZVXKDBManager::sharedZVXKDBManager().queryDB().size() != songs.size())
            return state.SkipWithError("the queue was not stored");
    }
    state.counters["longest_ms"] = longest.count();
}

BENCHMARK(PaintSongRows)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndQueueSongs)->Arg(1'000)->Arg(10'000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
