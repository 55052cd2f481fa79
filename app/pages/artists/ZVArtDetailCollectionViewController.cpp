/*
 * Shows a page of albums in a tile grid, between the artist header and the pager, and passes the
 * signals of both grid and pager on to the page.
 */
#include "app/pages/artists/ZVArtDetailCollectionViewController.h"

#include "app/pages/tabs/Pager.h"

ZVArtDetailCollectionViewController::ZVArtDetailCollectionViewController(const OnlineArtistItemInfo& artist)
    : ArtistTab(artist), grid_(new zv::TileGrid), pager_(new Pager(this))
{
    setObjectName("artistAlbums");
    setContentView(grid_);
    connect(grid_, &zv::TileGrid::showDetail, this, &ZVArtDetailCollectionViewController::showDetail);
    connect(pager_, &Pager::pageNumberChange, this, &ArtistTab::pageNumberChange);
}

void ZVArtDetailCollectionViewController::setItems(const ZVSelectedObject& albums)
{
    // The same header widget is handed over again with each page of albums.
    grid_->setSections(
        {{.items = albums.items, .header = {headerHeight(), header()}, .footer = pager_->footerFor(albums)}});
}
