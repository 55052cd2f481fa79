#pragma once

#include "app/pages/base/ZVViewController.h"
#include "platform/Shared.h"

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
    QStackedWidget* const tabs_;
};
