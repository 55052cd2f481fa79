// A screen of tiles must paint in under 8 ms, and scroll as fast, whether the grid holds 100 items or 10,000.

#include "app/kit/images/Blur.h"
#include "app/pages/tiles/TileGrid.h"
#include "catalogue/items/CollectionItems.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Shows a grid of the given size and waits until its visible tiles have their covers, so that
// loading stays out of the timing. Gives null when the wait fails, which the caller must check.
std::unique_ptr<zv::TileGrid> gridWithCovers(int items)
{
    zv::applyTheme(*qApp);
    QStringList covers;
    for (int seed = 0; seed < 15; ++seed)
        covers << test::cachedPictureUrl(seed);
    OnlineItemList lists;
    for (int id = 0; id < items; ++id) {
        const auto list = std::make_shared<OnlineSonglistItemInfo>();
        list->setPersistentId(id);
        list->setTitle(QString("风一吹就想起你｜华语流行精选 %1").arg(id));
        // Fifteen covers serve all items in turn: item 17 gets cover 2.
        list->imageUrl = covers[id % covers.size()];
        list->listenCnt = 1234 * (id + 1);
        lists << list;
    }

    auto grid = std::make_unique<zv::TileGrid>();
    grid->resize(zv::theme::kContentWidth, 550);
    grid->show();
    grid->setSections({{.items = lists}});
    const auto isLoaded = [&] { return std::ranges::all_of(grid->visibleTiles(), &zv::TileCell::isCoverLoaded); };
    return test::waitUntil(isLoaded) ? std::move(grid) : nullptr;
}

/// Each frame lies `step` pixels below the last; a whole screen's step fills every cell anew.
void PaintTiles(benchmark::State& state)
{
    const auto grid = gridWithCovers(static_cast<int>(state.range(0)));
    if (!grid)
        return state.SkipWithError("the covers did not load");
    const int step = static_cast<int>(state.range(1));
    // The furthest offset that still fills the viewport. It must be above zero, as it is the
    // divisor below.
    const int range = grid->collectionViewLayout().height() - grid->height();
    for (auto _ : state) {
        // The offset wraps to stay in range: with a range of 1000, a step of 20 leads from 990 to
        // 10. A step of 0 repaints the same place.
        grid->setContentOffset((grid->contentOffset() + step) % range);
        // repaint() paints before it returns, whereas update() would only schedule it and leave
        // the painting untimed.
        grid->viewport()->repaint();
    }
}

void BlurCover(benchmark::State& state)
{
    const QImage cover = test::samplePicture(0, {500, 500});
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::blurred(cover));
}

// Two sizes times three steps give six runs. The step of 600 exceeds the grid's height of 550, so
// no row stays in place.
BENCHMARK(PaintTiles)
    ->ArgNames({"items", "step"})
    ->ArgsProduct({{100, 10'000}, {0, 20, 600}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BlurCover)->Unit(benchmark::kMillisecond);

} // namespace
