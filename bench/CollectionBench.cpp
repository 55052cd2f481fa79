// A screen of tiles must paint in under 8 ms, and scroll as fast, whether the grid holds 100 items or 10,000.

#include "app/kit/images/Blur.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<test::SampleGrid> gridWithCovers(int items)
{
    zv::applyTheme(*qApp);
    auto grid = std::make_unique<test::SampleGrid>(std::vector<test::SampleSection>{{items}});
    grid->coverUrls.clear();
    for (int seed = 0; seed < 15; ++seed)
        grid->coverUrls << test::cachedPictureUrl(seed);
    grid->show();
    const auto isLoaded = [](zv::CollectionCell* cell) {
        return static_cast<test::SampleTile*>(cell)->cover.picture().isLoaded();
    };
    return test::waitUntil([&] { return std::ranges::all_of(grid->visibleCells(), isLoaded); }) ? std::move(grid)
                                                                                                : nullptr;
}

/// Each frame lies `step` pixels below the last; a whole screen's step fills every cell anew.
void PaintTiles(benchmark::State& state)
{
    const auto grid = gridWithCovers(static_cast<int>(state.range(0)));
    if (!grid)
        return state.SkipWithError("the covers did not load");
    const int step = static_cast<int>(state.range(1));
    const int range = grid->collectionViewLayout().height() - grid->height();
    for (auto _ : state) {
        grid->setContentOffset((grid->contentOffset() + step) % range);
        grid->viewport()->repaint();
    }
}

void BlurCover(benchmark::State& state)
{
    const QImage cover = test::samplePicture(0, {500, 500});
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::blurred(cover));
}

BENCHMARK(PaintTiles)
    ->ArgNames({"items", "step"})
    ->ArgsProduct({{100, 10'000}, {0, 20, 600}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BlurCover)->Unit(benchmark::kMillisecond);

} // namespace
