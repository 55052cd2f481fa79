/*
 * Loads a catalogue node, makes a tab of each category in the reply, and requests a category's
 * items when its tab is loaded. loadTabs must have filled categories_ before loadTab can run,
 * because a tab is known only by its index there.
 */
#include "app/pages/tabs/CategoryPage.h"

#include "app/pages/base/PageReply.h"
#include "catalogue/source/OnlineDataSource.h"

CategoryPage::CategoryPage(Description description)
    : TabbedGridPage(description.displayType, description.strip, description.tiles),
      description_(std::move(description))
{
    connect(&tabView(), &ZVTabView::tabSelectionChange, this, &CategoryPage::selectTab);
}

void CategoryPage::loadTabs()
{
    const auto finish = [this](const OnCompleteParam& answer) {
        const ViewState state = zv::readSections(
            answer, [this](const SectionItemList& sections) { return takeCategories(sections.first().items); });
        // Once there is a tab, the state on show is that tab's.
        if (!currentTab())
            setViewState(state);
    };
    OnlineDataSource::instance().loadMusicLibWithPara(description_.root, {this, rootLoads_.only(finish)});
}

bool CategoryPage::takeCategories(const OnlineItemList& categories)
{
    // Stored before the strip gets its titles, because the strip's selection signal is already
    // connected and loadTab reads this list.
    categories_ = categories;
    QStringList titles;
    for (const OnlineItemPtr& category : categories)
        titles.append(category->title());
    tabView().setTabSelection(titles);
    return !categories.isEmpty() || !description_.needsCategories;
}

void CategoryPage::loadTab(TabKey tab)
{
    const OnlineItemInfo& category = *categories_[tab];
    MusicLibLoadPara list = description_.root;
    list.persistentId = category.persistentId();
    list.digest = category.digest;
    list.libPath += "->" + category.title();
    // Only the first tab is paged; 0 asks for the whole list.
    list.count = tab == 0 ? description_.firstCategoryPageSize : 0;
    loadItems(tab, list, description_.sections);
}
