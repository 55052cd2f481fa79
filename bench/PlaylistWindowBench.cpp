// Opening the add-to-playlist window on 100 lists, whose covers are the stored pictures of their first songs, must
// never hold the main thread for 16 ms, a frame, whether the pictures are small JPEGs or large PNGs.

#include "app/kit/Theme.h"
#include "app/playback/SongRequests.h"
#include "app/playlists/PlaylistChooser.h"
#include "app/playlists/ZVFilletTableCellView.h"
#include "bench/LongestStep.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/support/Home.h"
#include "tests/support/SampleTiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLists = 100;
/// The first of the listener's own lists, below the new-list offer and the favourites, each under its space.
constexpr int kFirstListRow = 5;

enum class Kind { Jpeg, Png };

/// A list of one song for each, whose artist and album are its own, and so is the stored picture.
bool makeListsWithStoredCovers(Kind kind)
{
    const QByteArray picture = kind == Kind::Jpeg ? test::encoded(test::samplePicture(0, {480, 480}), "JPEG")
                                                  : test::encoded(test::samplePicture(0, {1500, 1500}), "PNG");
    CloudManager::Instance().LoadUser("42", false);
    auto& lists = CPlaylistManager::Instance();
    for (int at = 0; at < kLists; ++at) {
        const MediaPlaylistPtr list = lists.CreatePlaylist(QString("歌单 %1").arg(at));
        const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
        song->persistentId = 1000 + at;
        song->title = QString("歌 %1").arg(at);
        song->artist = QString("歌手 %1").arg(at);
        song->album = QString("专辑 %1").arg(at);
        const QString path = zv::pictureRequestFor(OnlineMediaItemInfo(song)).path;
        if (!list || lists.AddItem(song, list->playlistId()) != AddItemsResult::Added ||
            !QDir().mkpath(QFileInfo(path).path()) || !zv::writeFileAtomically(path, picture))
            return false;
    }
    return true;
}

/// Whether the first list's row shows its picture, a warm wash, rather than the placeholder.
bool showsFirstCover(const QAbstractItemView& table)
{
    const QRect row = table.visualRect(table.model()->index(kFirstListRow, 0));
    const QColor pixel = table.viewport()->grab(row).toImage().pixelColor(32, 35);
    return pixel.red() - pixel.blue() > 60;
}

/// From making the panel, through reading the lists and painting the rows, to the covers that are on screen.
void OpenListsWithStoredCovers(benchmark::State& state)
{
    const test::Home home;
    zv::applyTheme(*qApp);
    if (!makeListsWithStoredCovers(static_cast<Kind>(state.range(0))))
        return state.SkipWithError("the lists were not made");

    // In the client the main window has been painted before this opens, and has loaded the fonts and drawings that
    // the panel shares with it.
    {
        PlaylistChooser first;
        first.show();
        first.repaint();
    }

    bench::LongestStep turns;
    for (auto _ : state) {
        std::unique_ptr<PlaylistChooser> chooser;
        turns.take([&] {
            chooser = std::make_unique<PlaylistChooser>();
            chooser->reload();
            chooser->show();
        });
        const auto& table = *chooser->findChild<QAbstractItemView*>("playlistTableView");
        turns.take([] { QApplication::processEvents(); });
        turns.take([&] { chooser->repaint(); });
        for (int round = 0; round < 50 && !showsFirstCover(table); ++round) {
            // The main thread would be idle in its event loop meanwhile.
            state.PauseTiming();
            zv::waitForBackgroundJobs();
            state.ResumeTiming();
            turns.take([] { QApplication::processEvents(); });
        }
        if (!showsFirstCover(table))
            return state.SkipWithError("the covers did not show");
        turns.take([&] { chooser.reset(); });
    }
    state.counters["longest_turn_ms"] = turns.milliseconds();
}

BENCHMARK(OpenListsWithStoredCovers)
    ->ArgName("png")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
