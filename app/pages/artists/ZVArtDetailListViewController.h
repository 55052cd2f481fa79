#pragma once

#include "app/pages/artists/ArtistTab.h"
#include "catalogue/items/OnlineMediaItemInfo.h"

class Pager;
class ZVButtonCell;
class ZVSonglistTableView;
class ZVTextControl;

namespace zv {
class Notice;
}

/// One page of an artist's songs, with a field that filters that page. The buttons act on the songs that are shown.
class ZVArtDetailListViewController : public ArtistTab {
    Q_OBJECT

public:
    static constexpr int kPageSize = 100;

    explicit ZVArtDetailListViewController(const OnlineArtistItemInfo& artist);

    void setItems(const ZVSelectedObject& songs) override;

private:
    [[nodiscard]] QLayout* makeToolBar();
    void tableViewReloadData();

    ZVSonglistTableView* const tableView_;
    ZVButtonCell* const btnPlay_;
    ZVButtonCell* const btnDownload_;
    ZVTextControl* const searchField_;
    zv::Notice* const messageView_;
    Pager* const pager_;
    OnlineMediaItemList items_;
};
