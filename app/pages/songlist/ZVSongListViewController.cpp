/*
 * Builds the frame that the song-list pages share, a table with a header and two buttons that act
 * on the table's songs, and picks the page class for a given source. Catalogue items and collected
 * sheets are both wrapped in a CatalogueList and share one page class, while the listener's own
 * playlists have another. Derived pages supply rows through setItems, which keeps the buttons in
 * step.
 */
#include "app/pages/songlist/ZVSongListViewController.h"

#include "app/kit/buttons/TextButton.h"
#include "app/pages/songlist/CatalogueListPage.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/pages/songlist/UserPlaylistPage.h"
#include "app/songs/table/ZVSonglistTableView.h"

#include <QVBoxLayout>

std::unique_ptr<ZVSongListViewController> ZVSongListViewController::initWithObject(const OnlineItemPtr& item)
{
    return std::make_unique<CatalogueListPage>(CatalogueList(item));
}

std::unique_ptr<ZVSongListViewController> ZVSongListViewController::initWithObject(const ZVSongSheetInfo& sheet)
{
    return std::make_unique<CatalogueListPage>(CatalogueList(sheet));
}

std::unique_ptr<ZVSongListViewController> ZVSongListViewController::initWithObject(const PlaylistInfoPtr& list)
{
    return std::make_unique<UserPlaylistPage>(list);
}

ZVSongListViewController::ZVSongListViewController(const QString& kind, const QString& displayType, SongRowKind rows)
    : ZVViewController(displayType), songListView_(new ZVSonglistTableView(rows)), header_(new SongListHeader(kind)),
      btnPlay_(new ZVButtonCell("board_list_play", "播放全部")),
      btnDownload_(new ZVButtonCell("board_list_download", "下载全部"))
{
    setObjectName("songListPage");
    setAccessibleName(kind);
    btnPlay_->makePrimary();
    header_->addButton(btnPlay_, "btnPlay");
    header_->addButton(btnDownload_, "btnDownloadAll");
    connect(btnPlay_, &ZVButtonCell::clicked, songListView_, &ZVSonglistTableView::playAllMusic);
    connect(btnDownload_, &ZVButtonCell::clicked, songListView_, &ZVSonglistTableView::downloadAllMusic);
    songListView_->setHeaderView(header_);
    // Starts with no rows, so both buttons are disabled until a derived page delivers songs.
    setItems({});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(songListView_);
}

void ZVSongListViewController::setItems(const OnlineMediaItemList& songs)
{
    songListView_->setDisplayItems(songs);
    btnPlay_->setEnabled(!songs.isEmpty());
    btnDownload_->setEnabled(!songs.isEmpty());
}

void ZVSongListViewController::hideDownloadAll()
{
    // Lasts through later calls of setItems, which change only whether the button is enabled, not
    // whether it is visible.
    btnDownload_->hide();
}
