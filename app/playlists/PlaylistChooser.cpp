#include "app/playlists/PlaylistChooser.h"

#include "app/account/login/PanelParts.h"
#include "app/foundation/TextCleaner.h"
#include "app/kit/scrolling/ZVTableView.h"
#include "app/playlists/ZVFilletTableCellView.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QScrollBar>
#include <QStandardItemModel>

namespace {

constexpr QMargins kMargins{0, 20, 0, 0};
/// As many whole rows, each with the space above it, as the window holds under its title, so that none is cut at the
/// window's rounded foot.
constexpr int kVisibleRows = 4;
constexpr int kRowPitch = ZVFilletTableCellView::kSpacerHeight + ZVFilletTableCellView::kRowHeight;

/// The blank space above each row: nothing to choose, hover or select.
QStandardItem* makeSpacer()
{
    auto* spacer = new QStandardItem;
    spacer->setFlags(Qt::NoItemFlags);
    return spacer;
}

} // namespace

PlaylistChooser::PlaylistChooser()
    : playlistTableView_(new ZVTableView), rows_(new QStandardItemModel(this)),
      cells_(new ZVFilletTableCellView(*playlistTableView_))
{
    setObjectName("playlistScrollView");
    playlistTableView_->setObjectName("playlistTableView");
    playlistTableView_->setAccessibleName("歌单");
    playlistTableView_->setModel(rows_);
    playlistTableView_->setItemDelegate(cells_);
    playlistTableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    playlistTableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // A turn of the wheel moves by a row and its space, which keeps the last row whole at the end of the list too.
    playlistTableView_->setFixedHeight(kVisibleRows * kRowPitch);
    playlistTableView_->verticalScrollBar()->setSingleStep(kRowPitch);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addWidget(zv::login::makeHeading("添加到"));
    column->addStretch();
    column->addWidget(playlistTableView_);
    column->addStretch();

    connect(playlistTableView_, &ZVTableView::clicked, this, [this](const QModelIndex& row) {
        if (ZVFilletTableCellView::isSpacer(row))
            return;
        if (const MediaPlaylistPtr list = ZVFilletTableCellView::mediaPlaylistData(row))
            Q_EMIT listChosen(list);
        else
            Q_EMIT newListChosen();
    });
}

void PlaylistChooser::reload()
{
    auto& manager = CPlaylistManager::Instance();
    MediaPlaylistList lists = manager.CustomPlaylistInfos();
    if (const MediaPlaylistPtr favourites = manager.FavoritesPlaylist())
        lists.prepend(favourites);

    cells_->forgetCovers();
    rows_->clear();
    rows_->appendRow(makeSpacer());
    rows_->appendRow(new QStandardItem("新建歌单"));
    for (const MediaPlaylistPtr& list : std::as_const(lists)) {
        auto* row = new QStandardItem(zv::cleanText(list->playlistTitle()));
        row->setData(QVariant::fromValue(list), ZVFilletTableCellView::kListRole);
        rows_->appendRow(makeSpacer());
        rows_->appendRow(row);
    }
    playlistTableView_->scrollToTop();
}
