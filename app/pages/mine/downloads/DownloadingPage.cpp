/*
 * Shows the unfinished downloads in a table, with header buttons that resume, pause or delete all
 * of them. Changes reported by ZVDataManager and by notifications go to refreshSoon(), which
 * gathers them into one posted refresh(). That call hands the tasks to the table and derives the
 * buttons, the facts and the view state from the same list.
 */
#include "app/pages/mine/downloads/DownloadingPage.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/buttons/TextButton.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/Notice.h"
#include "app/library/ZVDataManager.h"
#include "app/pages/mine/downloads/DownloadingTableView.h"
#include "app/pages/songlist/SongListHeader.h"
#include "platform/Dispatch.h"
#include "platform/Notifications.h"

#include <QVBoxLayout>

DownloadingPage::DownloadingPage()
    : table_(new DownloadingTableView), header_(new SongListHeader("我的下载")),
      btnResumeAll_(new ZVButtonCell("board_list_play", "全部开始")),
      btnPauseAll_(new ZVButtonCell("board_list_pause", "全部暂停")),
      btnDeleteAll_(new ZVButtonCell("board_list_clear", "全部删除"))
{
    setObjectName("downloadingPage");
    setAccessibleName("正在下载");
    header_->setTitle("正在下载");
    header_->setDescription("暂停或退出后，下载会从中断的地方继续");
    header_->iconImageView().setImageName("downloading_default");
    btnResumeAll_->makePrimary();
    header_->addButton(btnResumeAll_, "btnResumeAll");
    header_->addButton(btnPauseAll_, "btnPauseAll");
    header_->addButton(btnDeleteAll_, "btnDeleteAll");
    table_->setHeaderView(header_);
    setOverlayTop(SongListHeader::kHeight);
    emptyNotice().setText("没有正在下载的歌曲");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(table_);

    ZVDataManager& lists = ZVDataManager::dataManager();
    // The three buttons ask the table for its songs at the click, so they act on the rows on show
    // at that moment.
    connect(btnResumeAll_, &ZVButtonCell::clicked, this, [this, &lists] { lists.resumeDownloads(table_->songs()); });
    connect(btnPauseAll_, &ZVButtonCell::clicked, this, [this, &lists] { lists.pauseDownloads(table_->songs()); });
    connect(btnDeleteAll_, &ZVButtonCell::clicked, this, [this] { table_->downloadingDelete(table_->songs()); });
    connect(&lists, &ZVDataManager::downloadChanged, this, &DownloadingPage::refreshSoon);
    for (const char* name : {kDownloadingAddObject, kDownloadingDeleteObject})
        zv::notifications::observe(name, this, [this] { refreshSoon(); });
}

void DownloadingPage::showTabs(QWidget& tabs)
{
    header_->setFoot(&tabs);
    setOverlayTop(header_->minimumHeight());
}

void DownloadingPage::refreshSoon()
{
    // A hidden page posts nothing, since viewWillAppear() refreshes it anyway. On a visible page
    // the first change sets the flag and posts; if nine more come before the refresh runs, they
    // find the flag set, and ten changes cost one refresh.
    if (isShowInWindow() && !std::exchange(isRefreshDue_, true))
        zv::postToMain(this, [this] { refresh(); });
}

void DownloadingPage::refresh()
{
    // Cleared first, so that a change from here on can post the next refresh. Left set, it would
    // hold back every later one until the page appears again.
    isRefreshDue_ = false;
    const DownloadItemList& tasks = ZVDataManager::dataManager().downloadingItems();
    table_->setTasks(tasks);

    // With three tasks of which one is at rest, both buttons are enabled: 1 > 0 and 1 < 3. With no
    // tasks both tests compare 0 with 0, and both buttons are off.
    const auto resting = std::ranges::count_if(tasks, &DownloadItemInfo::isAtRest);
    btnResumeAll_->setEnabled(resting > 0);
    btnPauseAll_->setEnabled(resting < tasks.size());
    btnDeleteAll_->setEnabled(!tasks.isEmpty());

    QStringList facts{QStringLiteral("%1首歌曲").arg(tasks.size())};
    if (const auto failed = std::ranges::count(tasks, DownloadState::Failed, &DownloadItemInfo::downloadState))
        facts.append(QStringLiteral("%1首下载失败").arg(failed));
    header_->setFacts(facts);
    if (const ViewState state = tasks.isEmpty() ? ViewState::Empty : ViewState::Content; state != viewState())
        setViewState(state);
}
