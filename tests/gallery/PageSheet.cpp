/*
 * Builds one sheet: a grid whose header is a carousel of five banners and whose footer, once its
 * refreshing block runs, goes straight to the no-more-data state.
 */
#include "app/kit/images/ZVCoverFlowView.h"
#include "app/kit/scrolling/QRLFooterView.h"
#include "tests/gallery/Rows.h"
#include "tests/gallery/Sheets.h"
#include "tests/support/SampleTiles.h"

QWidget* gallery::pageSheet()
{
    auto* carousel = new ZVCoverFlowView;
    QStringList banners;
    for (int seed = 0; seed < 5; ++seed)
        banners << test::cachedPictureUrl(seed, {1040, 400});
    carousel->setItems(banners);

    auto* grid =
        new test::SampleGrid({{.tiles = 0, .headerHeight = 225, .footerHeight = 24, .header = carousel}, {200}});
    for (int seed = 0; seed < 6; ++seed)
        grid->coverUrls << test::cachedPictureUrl(seed);
    // The block looks the footer up through the grid when it runs, because the footer does not
    // exist yet while this argument is evaluated.
    grid->setLzp_footer(QRLFooterView::footerWithRefreshingBlock(
        [grid] { grid->lzp_footer()->setState(QRLFooterView::State::NoMoreData); }));

    auto* sheet = new Rows;
    sheet->add("页面", {sized(grid, zv::theme::kContentWidth, 680)});
    return sheet;
}
