/*
 * Keeps the items, current page and page count of every tab, and requests the page that is wanted.
 * A page change is recorded first and the tab then reloaded, so that loadItems works out the new
 * start from the stored page.
 */
#include "app/pages/tabs/PagedTabsPage.h"

#include "app/pages/base/PageReply.h"
#include "catalogue/source/OnlineDataSource.h"

void PagedTabsPage::pageNumberChange(int page)
{
    if (const std::optional<TabKey> tab = currentTab()) {
        contents_[*tab].currentPage = page;
        reloadTab(*tab);
    }
}

void PagedTabsPage::loadItems(TabKey tab, MusicLibLoadPara list, Sections sections)
{
    // Page 3 of a list with 60 to a page starts at row 120; a whole list has count 0 and starts at
    // 0.
    list.start = static_cast<int>(contents_[tab].currentPage - 1) * list.count;
    const auto take = [this, tab, sections, pageSize = list.count](const SectionItemList& reply) {
        countPages(tab, reply.first().total, pageSize);
        OnlineItemList& items = contents_[tab].items;
        items.clear();
        for (const SectionItemInfo& section : sections == Sections::All ? reply : reply.first(1))
            items += section.items;
        return true;
    };
    const auto finish = [=, this](const OnCompleteParam& answer) { setViewState(zv::readSections(answer, take), tab); };
    OnlineDataSource::instance().loadMusicLibWithPara(list, {this, loadsOf(tab).only(finish)});
}

void PagedTabsPage::countPages(TabKey tab, qint64 total, int pageSize)
{
    // A request cannot name a row beyond this.
    constexpr qint64 kMostRows = std::numeric_limits<int>::max();
    qint64& pages = contents_[tab].numberPages;
    // Rounds up: 120 rows at 60 to a page give 2 pages, 121 give 3. The cap keeps the last page's
    // start within int.
    if (pages == 0 && pageSize > 0 && total > 0)
        pages = (std::min(total, kMostRows) - 1) / pageSize + 1;
}

void PagedTabsPage::showTab()
{
    showContent(viewStateIsEqualTo(ViewState::Content) ? contents_[*currentTab()] : ZVSelectedObject());
}
