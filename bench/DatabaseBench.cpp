// Storing and loading must grow in step with the list: ten times the songs may cost at most twelve times as much.

#include "app/storage/ZVXKDBManager.h"
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"

#include <benchmark/benchmark.h>

namespace {

QString titleOf(qint64 number)
{
    return QString("晚风里的第 %1 首歌").arg(number);
}

// Times a full replacement of the queue followed by reading it back. The songs, with distinct ids
// from 1 up, are built before the timed loop.
void StoreAndLoadQueue(benchmark::State& state)
{
    OnlineMediaItemList songs;
    for (qint64 id = 1; id <= state.range(0); ++id) {
        const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
        song->persistentId = id;
        song->title = titleOf(id);
        song->artist = "林小满";
        song->album = "夏日来信";
        songs.append(OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song));
    }
    auto& db = ZVXKDBManager::sharedZVXKDBManager();
    for (auto _ : state) {
        // This only posts the write. queryDB() then waits for it, so one iteration covers both
        // storing and loading, and a failed write shows as a wrong count.
        db.replaceValueDB(songs);
        if (db.queryDB().size() != songs.size())
            return state.SkipWithError("the queue did not come back");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StoreAndLoadPlaylist(benchmark::State& state)
{
    using namespace zvsync;
    std::vector<CMediaItemInfo> songs;
    for (qint64 id = 1; id <= state.range(0); ++id)
        songs.push_back({.rid = id, .title = titleOf(id), .album = "夏日来信", .artist = "林小满", .duration = "201"});
    auto& service = ZVDBPlaylistService::GetInstance();
    const qint64 list = service.GetTempPlaylistId();
    for (auto _ : state) {
        // Each iteration empties the temporary playlist first, because the check below expects
        // exactly the songs of this one.
        service.ClearPlaylist(list, SyncOp::None);
        service.AddMusicToPlaylist(list, songs, SyncOp::Update);
        if (const auto loaded = service.GetPlaylistMusics(list); !loaded || loaded->size() != songs.size())
            return state.SkipWithError("the playlist did not come back");
    }
    // Counts songs, not iterations, so the rates at 1,000 and 10,000 can be compared directly:
    // equal rates mean linear growth.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Wall time is needed because the database work runs on the queue's thread, whose processor time
// the benchmark's default clock leaves out.
BENCHMARK(StoreAndLoadQueue)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StoreAndLoadPlaylist)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
