/*
 * Sets up a category page for artists through the options handed to CategoryPage, and adds no
 * loading of its own.
 */
#include "app/pages/artists/ZVArtistListViewController.h"

namespace {

constexpr qint64 kArtistsNode = 4;
constexpr int kHotArtistsPerPage = 96;

} // namespace

ZVArtistListViewController::ZVArtistListViewController()
    : CategoryPage(
          {.displayType = "ArtistList",
           .root = {.type = CatalogueKind::SubList, .persistentId = kArtistsNode, .digest = "5", .libPath = "歌手"},
           .strip = ZVTabView::TabType::ArtistCategories,
           .tiles = TileStyle::Artists,
           .sections = Sections::All,
           .firstCategoryPageSize = kHotArtistsPerPage,
           .needsCategories = true})
{
    setObjectName("artistListPage");
    setAccessibleName("歌手");
    // A category that came back empty is shown as empty when it is selected again, instead of
    // being loaded anew.
    setRetriesEmptyTabs(false);
}
