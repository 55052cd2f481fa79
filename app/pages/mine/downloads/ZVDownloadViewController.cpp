/*
 * Holds the finished and the unfinished downloads as two pages of a stack, with one strip of tabs
 * that moves between them. selectTab() places the strip under the header of the chosen page,
 * brings that page up and renews the titles. Each appearance chooses the tab anew from the state
 * of the lists, and notifications keep the counts in the titles current.
 */
#include "app/pages/mine/downloads/ZVDownloadViewController.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/Theme.h"
#include "app/kit/navigation/ZVTabView.h"
#include "app/library/ZVDataManager.h"
#include "app/pages/mine/downloads/DownloadedPage.h"
#include "app/pages/mine/downloads/DownloadingPage.h"
#include "platform/Notifications.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr char kDownloadedTitle[] = "已下载";
constexpr char kDownloadingTitle[] = "正在下载";
/// Leaves room for a count of four digits.
constexpr int kTabWidth = 120;

// A count of 12 gives "已下载 12"; at zero the title stands alone.
QString withCount(const QString& title, qsizetype count)
{
    return count > 0 ? title + QStringLiteral(" %1").arg(count) : title;
}

} // namespace

ZVDownloadViewController::ZVDownloadViewController()
    : tabView_(new ZVTabView), tabRow_(new QWidget), tabs_(new QStackedWidget), downloaded_(new DownloadedPage),
      downloading_(new DownloadingPage)
{
    setObjectName("downloadsPage");
    setAccessibleName("我的下载");
    // The order here and in setTabSelection() must match the Tab enum, because its values serve as
    // indexes in both.
    tabs_->addWidget(downloaded_);
    tabs_->addWidget(downloading_);
    tabView_->setObjectName("tabView");
    tabView_->setButtonWidth(kTabWidth);
    tabView_->setTabSelection({kDownloadedTitle, kDownloadingTitle});
    connect(tabView_, &ZVTabView::tabSelectionChange, this, &ZVDownloadViewController::selectTab);

    // Under the coloured header, as the other pages of my music have it at their top.
    auto* strip = new QHBoxLayout(tabRow_);
    strip->setContentsMargins(zv::theme::kPageMargin, 0, zv::theme::kPageMargin, 0);
    strip->addWidget(tabView_);
    // Gives the strip a place from the start; selectTab() moves this same widget later instead of
    // making a second one.
    downloaded_->showTabs(*tabRow_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(tabs_, 1);

    for (const char* name : {kDownloadingAddObject, kDownloadingDeleteObject, kDownloadedDeleteObject})
        zv::notifications::observe(name, this, [this] { updateTitles(); });
}

void ZVDownloadViewController::selectTab(int tab)
{
    if (tab == kDownloaded)
        downloaded_->showTabs(*tabRow_);
    else
        downloading_->showTabs(*tabRow_);
    // Comes before updateTitles(), which selects the tab of the stack's current page and would
    // otherwise mark the old one.
    tabs_->setCurrentIndex(tab);
    updateTitles();
}

void ZVDownloadViewController::viewWillAppear()
{
    const ZVDataManager& lists = ZVDataManager::dataManager();
    // The unfinished tab opens if some task is not at rest, or if there are tasks but no finished
    // songs. Five finished songs and two paused tasks open the finished tab; with no tasks at all,
    // all_of() is true and the finished tab opens as well.
    const bool isBusy = !std::ranges::all_of(lists.downloadingItems(), &DownloadItemInfo::isAtRest);
    const bool hasOnlyTasks = lists.downloadedItems().isEmpty() && !lists.downloadingItems().isEmpty();
    selectTab(isBusy || hasOnlyTasks ? kDownloading : kDownloaded);
}

void ZVDownloadViewController::updateTitles()
{
    const ZVDataManager& lists = ZVDataManager::dataManager();
    tabView_->setValue(withCount(kDownloadedTitle, lists.downloadedItems().size()), kDownloaded);
    tabView_->setValue(withCount(kDownloadingTitle, lists.downloadingItems().size()), kDownloading);
    tabView_->selectItemAtIndex(tabs_->currentIndex());
}
