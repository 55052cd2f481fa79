#pragma once

#include "app/pages/base/ZVViewController.h"

class DownloadingTableView;
class SongListHeader;
class ZVButtonCell;

/// The unfinished downloads, oldest first, under the buttons that act on them all.
class DownloadingPage : public ZVViewController {
public:
    DownloadingPage();

    /// Puts the tabs of the downloads under the header, and takes them from the other page.
    void showTabs(QWidget& tabs);

protected:
    void viewWillAppear() override { refresh(); }

private:
    /// However many tasks change together, the page follows once.
    void refreshSoon();
    void refresh();

    DownloadingTableView* const table_;
    SongListHeader* const header_;
    ZVButtonCell* const btnResumeAll_;
    ZVButtonCell* const btnPauseAll_;
    ZVButtonCell* const btnDeleteAll_;
    bool isRefreshDue_ = false;
};
