/*
 * Walks the catalogue depth first: it opens a sidebar row, waits for the page to fill, gathers the
 * links not followed so far and does the same for each. The sets of buttons and tile kinds are
 * shared by the whole walk, which keeps it finite although pages link to each other. At the end,
 * the names of the pages and kinds met show whether the walk got everywhere it should.
 */
#include "app/pages/base/ZVViewController.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "tests/app/shell/ClientTest.h"

#include <set>

namespace {

/// Follows the catalogue's links through the main window, from the sidebar's pages on.
class CatalogueWalkTest : public ClientTest {
protected:
    ZVViewController& page() { return *controller().router().history().arrViewController().back().viewController; }

    bool isFilled()
    {
        if (!test::waitUntil([this] { return page().viewState() == ViewState::Content; }))
            return false;
        // The content state alone is not enough: a page may reach it with an empty list or grid,
        // so something to show is asked for as well.
        if (const auto* songs = test::shown<ZVSonglistTableView>("songListView"))
            return !songs->getDisplayItems().isEmpty();
        return !test::control<zv::TileGrid>("collectionView").visibleTiles().empty();
    }

    /// Every "more" button of the page on show, and each kind of tile that opens a page, unless met before.
    std::vector<DetailTarget> newLinks()
    {
        std::vector<DetailTarget> links;
        const auto* grid = test::shown<zv::TileGrid>("collectionView");
        for (const zv::TileSection& section : grid ? grid->sections() : std::vector<zv::TileSection>()) {
            const auto* heading = std::get_if<zv::Heading>(&section.header.content);
            // The insertion comes last, so only headings with a button are recorded, and it
            // succeeds only for a pair not met before.
            if (heading && heading->more && buttons.emplace(heading->title, heading->more->moretype).second)
                links.emplace_back(*heading->more);
            for (const OnlineItemPtr& item : section.items) {
                if (item->itemType != OnlineItemType::Radio && kinds.insert(item->itemType).second)
                    links.emplace_back(item);
            }
        }
        return links;
    }

    void walkOn()
    {
        ASSERT_TRUE(isFilled()) << page().accessibleName().toStdString();
        pages.insert(page().objectName());
        // The links are copies gathered before the first is opened, because opening one changes
        // the page on show. A failed ASSERT leaves only its own call, so the other links are still
        // walked.
        for (const DetailTarget& link : newLinks()) {
            controller().router().showSongListDetail(link);
            walkOn();
        }
    }

    std::set<std::pair<QString, QString>> buttons;
    std::set<OnlineItemType> kinds;
    std::set<QString> pages;
};

TEST_F(CatalogueWalkTest, EveryRowMoreButtonAndKindOfTileLeadsToAFilledPage)
{
    for (int row = SidebarRow::kRecommend; row <= SidebarRow::kRadio; ++row) {
        clickRow(row);
        walkOn();
    }
    EXPECT_THAT(pages, testing::IsSupersetOf({"musicListPage", "collectionPage", "moreDataPage", "artistListPage",
                                              "artistPage", "radioPage", "anchorPage"}));
    using enum OnlineItemType;
    EXPECT_THAT(kinds, testing::IsSupersetOf({Billboard, Songlist, Album, Artist, List}));
}

} // namespace
