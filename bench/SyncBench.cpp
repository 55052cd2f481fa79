// A new computer signs in, receives a long list of liked songs and opens it. Ten times the songs may cost at most
// twelve times as much, and the main thread must never be held for 100 ms.

#include "bench/LongestStep.h"
#include "tests/ZVCloud/src/sync/Lists.h"
#include "tests/support/Home.h"

#include <QThread>
#include <benchmark/benchmark.h>

namespace {

using namespace test;

void SyncAndOpenFavorites(benchmark::State& state)
{
    const Home firstComputer;
    const DevService service;
    signInAndSync(service);
    mirror().AddItemsToFavorites(firstSongs(int(state.range(0))));
    syncNow();
    const zvsync::CUserInfo user = zvsync::UserManager::GetUserMgr().GetUser();

    bench::LongestStep whileSyncing;
    bench::LongestStep opening;
    for (auto _ : state) {
        const Home newComputer;
        useService(service.url());
        CloudManager& cloud = CloudManager::Instance();

        const auto start = std::chrono::steady_clock::now();
        if (!CUserInfoManager::Instance().SetUserInfo(user))
            return state.SkipWithError("the user was refused");
        // As a window that paints a heart all the time.
        while (cloud.GetSyncState() != zvsync::SyncState::Idle) {
            whileSyncing.take([] {
                QCoreApplication::processEvents();
                benchmark::DoNotOptimize(mirror().IsFavorite(landmark::kFirstSong));
            });
            QThread::msleep(1);
        }
        MediaItemList items;
        opening.take([&] { items = mirror().LoadItems(mirror().FavoritesPlaylist()->playlistId()).value(); });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (items.size() != state.range(0))
            return state.SkipWithError("the songs did not arrive");
    }
    state.counters["longest_hold_ms"] = whileSyncing.milliseconds();
    state.counters["opening_ms"] = opening.milliseconds();
}

BENCHMARK(SyncAndOpenFavorites)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
