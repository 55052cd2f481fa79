#pragma once

#include "app/pages/base/TabbedPage.h"
#include "app/pages/tiles/PageModels.h"
#include "catalogue/source/LoadParameters.h"

/// A page whose tabs each show a list from the catalogue, whole or a page at a time. Every tab keeps its own place.
class PagedTabsPage : public TabbedPage {
    Q_OBJECT

public:
    using TabbedPage::TabbedPage;

    /// Loads another page of the current tab.
    void pageNumberChange(int page);

protected:
    /// Which sections of a reply hold a tab's items.
    enum class Sections { First, All };

    /// For `loadTab`: asks for the tab's current page of the list, and sees the answer through. `list.count` is the
    /// size of a page, or 0 for a list that comes whole.
    void loadItems(TabKey tab, MusicLibLoadPara list, Sections sections = Sections::First);

    /// Fixes a tab's number of pages, unless it is known already. Each reply offers its own total.
    void countPages(TabKey tab, qint64 total, int pageSize);

    /// `content` has no items and no pages unless the current tab has loaded.
    virtual void showContent(const ZVSelectedObject& content) = 0;

private:
    void showTab() final;

    std::map<TabKey, ZVSelectedObject> contents_;
};
