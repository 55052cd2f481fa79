#pragma once

#include "app/pages/base/ZVViewController.h"
#include "platform/Shared.h"

class DownloadedPage;
class DownloadingPage;
class QStackedWidget;
class ZVTabView;

/// The downloads, on two tabs: the finished ones, and those that are not. It opens where there is something to see.
class ZVDownloadViewController : public ZVViewController {
public:
    enum Tab { kDownloaded, kDownloading };

    static ZVDownloadViewController& shareView() { return zv::shared<ZVDownloadViewController>(); }
    ZVDownloadViewController();

    void selectTab(int tab);

protected:
    void viewWillAppear() override;

private:
    void updateTitles();

    ZVTabView* const tabView_;
    /// The strip with its margins, under the header of the page on show.
    QWidget* const tabRow_;
    QStackedWidget* const tabs_;
    DownloadedPage* const downloaded_;
    DownloadingPage* const downloading_;
};
