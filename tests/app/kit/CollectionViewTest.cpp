/*
 * Drives a grid of sample tiles through scrolling, resizing, reloading and pointer input, and
 * checks a list layout without a view. The grid fills the fixture's 810 by 560 window, and the
 * expected numbers rest on that size: five columns of 140 by 195 tiles, the first 20 from the
 * left. Pointer positions are in the view, so the content offset has to be added to find the item.
 */
#include "tests/app/kit/KitTest.h"
#include "tests/support/SampleTiles.h"

#include <QPushButton>

namespace {

using test::SampleGrid;
using test::SampleTile;
using zv::IndexPath;

struct Collection : KitTest {
    SampleGrid& grid(std::vector<test::SampleSection> sections)
    {
        return place(new SampleGrid(std::move(sections)), window.rect());
    }
};

TEST_F(Collection, TenThousandItemsNeedOneScreenOfCellsEachShowingItsOwn)
{
    SampleGrid& view = grid({{10'000}});
    // 389'440 is as far as the content goes: 2000 rows of 195 make 390'000, less the window's 560.
    // At 123'456 the top row is 633, so its first item is 3165 and stands 21 pixels above the
    // edge.
    for (const int offset : {0, 100, 195, 123'456, 389'440, 7}) {
        view.setContentOffset(offset);
        const IndexPath first{0, offset / 195 * 5};
        const auto* tile = static_cast<SampleTile*>(view.cellForItemAtIndexPath(first));
        ASSERT_TRUE(tile) << offset;
        EXPECT_EQ(tile->title.text(), SampleGrid::titleOf(first));
        EXPECT_EQ(tile->mapTo(&window, QPoint()), QPoint(20, -(offset % 195)));
        EXPECT_TRUE(tile->isVisible());
    }
    // Offset 100 shows parts of four rows, 4 * 5 = 20 cells, and the later jumps must reuse them.
    EXPECT_LE(view.findChildren<zv::CollectionCell*>().size(), 20);
}

TEST_F(Collection, SectionsStackAndANegativeHeightPullsUp)
{
    SampleGrid& view = grid({{7, 50, -36}, {0, 110, 0}, {1, 0, 24}});
    const zv::CollectionLayout& layout = view.collectionViewLayout();
    // Seven tiles take two rows, so the first section ends at 50 + 2 * 195 - 36 = 404, where the
    // next header starts.
    EXPECT_EQ(layout.itemRect({0, 4}), QRect(650, 50, 140, 195));
    EXPECT_EQ(layout.itemRect({0, 5}), QRect(20, 245, 140, 195));
    EXPECT_EQ(layout.supplementaryRect(zv::SupplementaryKind::Header, 1), QRect(0, 404, 810, 110));
    EXPECT_EQ(layout.height(), 404 + 110 + 195 + 24);

    view.resize(500, 560);
    EXPECT_EQ(layout.columns(), 3);
    EXPECT_EQ(view.cellForItemAtIndexPath({0, 3})->pos(), QPoint(20, 245));
}

TEST_F(Collection, AListHasRowsOfTheirOwnHeights)
{
    struct Rows : zv::CollectionDataSource {
        int numberOfItemsInSection(int) const override { return 4; }
        int heightForRowAtIndexPath(IndexPath path) const override { return 100 * (path.item + 1); }
        zv::CollectionCell* cellForItemAtIndexPath(zv::CollectionView&, IndexPath) override { return nullptr; }
    } rows;
    auto layout = zv::CollectionLayout::list();
    layout.prepare(&rows, 810);
    EXPECT_EQ(layout.itemRect({0, 2}), QRect(0, 300, 810, 300));
    // Touching is not enough: row 0 ends at 100 and row 3 starts at 600.
    EXPECT_EQ(layout.itemsBetween(100, 600), std::vector<IndexPath>({{0, 1}, {0, 2}}));
}

TEST_F(Collection, AHeadersControlCanReloadAndShrinkTheCollection)
{
    auto* header = new QPushButton;
    SampleGrid& view = grid({{100, 50, 0, header}});
    QObject::connect(header, &QPushButton::clicked, [&] {
        view.sections[0].tiles = 2;
        view.reloadData();
    });
    view.setContentOffset(2000);
    view.setContentOffset(20);
    pointer::press(*header);
    // The pressed header has to outlast this reload, or the release would give no click.
    view.reloadData(); // a reply arrives in the middle of the click
    pointer::release(*header);

    // Two tiles need 50 + 195 = 245 pixels, less than the window, so nothing is left to scroll.
    EXPECT_EQ(view.contentOffset(), 0);
    EXPECT_EQ(std::ranges::count_if(view.findChildren<zv::CollectionCell*>(), &QWidget::isVisible), 2);
    view.sections[0].headerHeight = 0;
    view.reloadData();
    EXPECT_FALSE(header->isVisible());
}

TEST_F(Collection, HoverAndClicksNameTheItemUnderThePointer)
{
    SampleGrid& view = grid({{100}});
    pointer::moveTo(view, QPoint(5, 60)); // in the margin
    QStringList events;
    const auto record = [&](auto signal, const char* name) {
        QObject::connect(&view, signal, &view,
                         [&, name](IndexPath path) { events << name + QString::number(path.item); });
    };
    record(&zv::CollectionView::mouseEnteredInItem, "in ");
    record(&zv::CollectionView::mouseExitedInItem, "out ");
    record(&zv::CollectionView::mouseUpInItem, "up ");

    pointer::moveTo(view, QPoint(50, 50));
    pointer::moveTo(view, QPoint(60, 60));
    pointer::click(view, QPoint(200, 60));
    // The pointer rests at (200, 60) while the content moves up one row, which swaps item 1 for
    // item 6 beneath it.
    view.setContentOffset(195);
    pointer::moveTo(view, QPoint(5, 60));
    EXPECT_EQ(events, QStringList({"in 0", "out 0", "in 1", "up 1", "out 1", "in 6", "out 6"}));
}

} // namespace
