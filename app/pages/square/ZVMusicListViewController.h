#pragma once

#include "app/pages/square/ZVPlist.h"
#include "app/pages/tabs/TabbedGridPage.h"

/// The song-list square: the service's song lists by category, a hundred to a page. A category's id is its tab's key.
class ZVMusicListViewController : public TabbedGridPage {
    Q_OBJECT

public:
    static ZVMusicListViewController& shareView() { return zv::shared<ZVMusicListViewController>(); }
    ZVMusicListViewController();

    /// Shows a category at the page where it was left, loading it afresh.
    void musicListSelectType(const MusicListCategory& category);

private:
    void loadTabs() override;
    void loadTab(TabKey tab) override;

    MusicListCategory category_;
};
