/*
 * Fetches the charts in one request and lays them out on the grid. load passes the answer through
 * readSections to showBoards, which makes the first section large tiles in rows of two and the
 * others titled sections in rows of five. A new load goes through the same loads_ as the one
 * before it.
 */
#include "app/pages/rank/ZVRankListViewController.h"

#include "app/pages/base/PageReply.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/pages/tiles/ZVCollectionHeaderCell.h"
#include "catalogue/source/OnlineDataSource.h"

namespace {

constexpr int kLargeRowHeight = 160;
constexpr int kSectionGap = 16;

OnlineItemList wholeRows(const OnlineItemList& items, int columns)
{
    // Integer division drops the remainder: 7 items in 2 columns give 7 / 2 * 2 = 6. Fewer items
    // than columns give an empty list.
    return items.first(items.size() / columns * columns);
}

} // namespace

ZVRankListViewController::ZVRankListViewController() : ZVViewController("RankList"), grid_(createTileGrid())
{
    setObjectName("rankPage");
    offerReloadWhenEmpty();
}

void ZVRankListViewController::load()
{
    setViewState(ViewState::Loading);
    const auto loadCallbackRankList = [this](const OnCompleteParam& answer) {
        setViewState(zv::readSections(answer, [this](const SectionItemList& boards) {
            showBoards(boards);
            // Any list of sections that gets this far counts as content.
            return true;
        }));
    };
    OnlineDataSource::instance().loadMusicLibWithPara({.type = CatalogueKind::SubList,
                                                       .persistentId = 2,
                                                       .digest = "5",
                                                       .libPath = "排行榜",
                                                       .count = 50,
                                                       .kset = "pad"},
                                                      {this, loads_.only(loadCallbackRankList)});
}

void ZVRankListViewController::showBoards(const SectionItemList& boards)
{
    // Needs at least one board, because first() has no answer for an empty list. The main board
    // has no heading, and no gap below it when it stands alone.
    std::vector<zv::TileSection> sections{{.items = wholeRows(boards.first().items, 2),
                                           .style = TileStyle::Large,
                                           .footer = {boards.size() > 1 ? kSectionGap : 0},
                                           .rowHeight = kLargeRowHeight}};
    for (qsizetype index = 1; index < boards.size(); ++index) {
        // Only the page's last row may be short.
        const bool isLast = index == boards.size() - 1;
        const SectionItemInfo& section = boards[index];
        // With three boards of 12 items, the second is cut to 10 and followed by a gap, while the
        // third shows all 12 and ends the page without one.
        sections.push_back({.items = isLast ? section.items : wholeRows(section.items, 5),
                            .header = {ZVCollectionHeaderCell::kHeight, zv::Heading{section.label}},
                            .footer = {isLast ? 0 : kSectionGap},
                            .rowHeight = zv::CollectionDataSource::kTileSize.height()});
    }
    grid_.setSections(std::move(sections));
}
