/*
 * Declares the albums tab, which takes its items page by page and reports the album to open.
 */
#pragma once

#include "app/pages/artists/ArtistTab.h"

class Pager;

namespace zv {
class TileGrid;
}

/// One page of an artist's albums.
class ZVArtDetailCollectionViewController : public ArtistTab {
    Q_OBJECT

public:
    // Used both to count the pages and to request one, so that the two agree.
    static constexpr int kPageSize = 50;

    explicit ZVArtDetailCollectionViewController(const OnlineArtistItemInfo& artist);

    void setItems(const ZVSelectedObject& albums) override;

Q_SIGNALS:
    void showDetail(const OnlineItemPtr& album);

private:
    zv::TileGrid* const grid_;
    Pager* const pager_;
};
