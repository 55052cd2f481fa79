/*
 * Puts the songs of one page in a table whose header view holds the artist header and a tool bar,
 * and whose footer view holds a message and the pager. New items and edits of the filter both end
 * in tableViewReloadData, which derives the rows, the buttons and the message from the unfiltered
 * page and the filter text.
 */
#include "app/pages/artists/ZVArtDetailListViewController.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/overlays/Notice.h"
#include "app/kit/text/ZVTextControl.h"
#include "app/pages/artists/SongFilter.h"
#include "app/pages/tabs/Pager.h"
#include "app/songs/table/ZVSonglistTableView.h"

#include <QVBoxLayout>

using namespace zv;

namespace {

constexpr int kToolBarPadding = 12;
constexpr int kButtonGap = 8;
constexpr int kFilterWidth = 200;
constexpr int kMessageHeight = 200;

// Passing the widget to the layout installs it there, so the caller need not call setLayout.
QVBoxLayout* columnOn(QWidget* widget)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins({});
    column->setSpacing(0);
    return column;
}

} // namespace

ZVArtDetailListViewController::ZVArtDetailListViewController(const OnlineArtistItemInfo& artist)
    : ArtistTab(artist), tableView_(new ZVSonglistTableView), btnPlay_(new ZVButtonCell("board_list_play", "播放全部")),
      btnDownload_(new ZVButtonCell("board_list_download", "下载全部")), searchField_(new ZVTextControl),
      messageView_(new Notice), pager_(new Pager(this))
{
    setObjectName("artistSongs");
    messageView_->setObjectName("messageView");
    messageView_->setFixedHeight(kMessageHeight);

    // The tool bar shares the header view with the artist header, so both scroll away with the
    // rows.
    auto* top = new QWidget;
    QVBoxLayout* above = columnOn(top);
    above->addWidget(header());
    above->addLayout(makeToolBar());
    tableView_->setHeaderView(top);

    auto* bottom = new QWidget;
    QVBoxLayout* below = columnOn(bottom);
    // The message sits above the pager in the footer, so with no rows it appears right below the
    // tool bar, and the other pages stay within reach.
    below->addWidget(messageView_);
    below->addWidget(pager_);
    tableView_->setFooterView(bottom);

    setContentView(tableView_);
    connect(pager_, &Pager::pageNumberChange, this, &ArtistTab::pageNumberChange);
}

QLayout* ZVArtDetailListViewController::makeToolBar()
{
    btnPlay_->setObjectName("btnPlayAll");
    btnPlay_->makePrimary();
    btnDownload_->setObjectName("btnDownloadAll");
    searchField_->setObjectName("songFilter");
    searchField_->setCellPlaceholder("搜索本页歌曲");
    searchField_->setFixedSize(kFilterWidth, theme::kControlHeight);
    connect(btnPlay_, &QAbstractButton::clicked, tableView_, &ZVSonglistTableView::playAllMusic);
    connect(btnDownload_, &QAbstractButton::clicked, tableView_, &ZVSonglistTableView::downloadAllMusic);
    // The filter runs on every edit and works on songs already loaded, without a request.
    connect(searchField_, &ZVTextControl::textEdited, this, &ZVArtDetailListViewController::tableViewReloadData);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(theme::kPageMargin, kToolBarPadding, theme::kPageMargin, kToolBarPadding);
    row->setSpacing(kButtonGap);
    row->addWidget(btnPlay_);
    row->addWidget(btnDownload_);
    row->addStretch();
    row->addWidget(searchField_);
    return row;
}

void ZVArtDetailListViewController::setItems(const ZVSelectedObject& songs)
{
    // The whole page is kept, so that shortening or clearing the filter can bring songs back.
    items_ = itemsOfClass<OnlineMediaItemInfo>(songs.items);
    // The pager follows the unfiltered page; the filter does not touch the page numbers.
    pager_->follow(songs);
    tableViewReloadData();
}

void ZVArtDetailListViewController::tableViewReloadData()
{
    // The field is not cleared when a page arrives, so its text applies to the new page as well.
    const QString filter = searchField_->stringValue();
    const OnlineMediaItemList songs = songsMatching(items_, filter);
    tableView_->setDisplayItems(songs);
    // The old position belonged to other rows.
    tableView_->scrollToTop();

    btnPlay_->setEnabled(!songs.isEmpty());
    btnDownload_->setEnabled(!songs.isEmpty());
    // Without a filter, no songs means that the page itself is empty; with one, the notice quotes
    // the text that was looked for. The message is set even while hidden, and shows only when
    // there are no rows.
    messageView_->setImageName(filter.isEmpty() ? "notice_empty" : "notice_search");
    messageView_->setText(filter.isEmpty() ? "暂时没有歌曲" : QString("未能找到与“%1”相关的任何音乐。").arg(filter));
    messageView_->setVisible(songs.isEmpty());
}
