/*
 * Connects the tab bar, the category popover and the grid of song lists. Choosing a tab only posts
 * its title; the popover's controller answers with a full category, which is stored and then
 * loaded. The request is built from that stored category, so it has to be set before a reload.
 */
#include "app/pages/square/ZVMusicListViewController.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/navigation/ZVSelectionButton.h"
#include "app/pages/square/ZVPopupMusicListController.h"
#include "platform/Notifications.h"

namespace {

constexpr int kListsPerPage = 100;

// The id is tested first: with id 0 the digest plays no part, so even a digest of 10000 gives
// TraverseSonglists. With any other id, 10000 gives TagSonglist and the rest SubList.
CatalogueKind requestKindOf(const MusicListCategory& category)
{
    if (category.persistentId == 0)
        return CatalogueKind::TraverseSonglists;
    return category.digest == u"10000" ? CatalogueKind::TagSonglist : CatalogueKind::SubList;
}

} // namespace

ZVMusicListViewController::ZVMusicListViewController() : TabbedGridPage("MusicList", ZVTabView::TabType::HotTags)
{
    setObjectName("musicListPage");
    setAccessibleName("歌单");

    // Every choice, the first included, comes back from the popover's controller as a category.
    auto& popover = ZVPopupMusicListController::shareView();
    connect(&popover, &ZVPopupMusicListController::musicListSelectType, this,
            &ZVMusicListViewController::musicListSelectType);
    connect(&tabView(), &ZVTabView::tabSelectionChange, this,
            [](int, const QString& title) { zv::notifications::post(ZVMusicListSelectChange, title); });
    connect(&tabView(), &ZVTabView::showMoreForSelect, &popover, [&popover](ZVSelectionButton* button) {
        // The same button opens and closes the popover.
        if (popover.isVisable())
            popover.dismissPopover();
        else
            popover.showPopover(button);
    });
}

void ZVMusicListViewController::musicListSelectType(const MusicListCategory& category)
{
    category_ = category;
    tabView().setValue(category.title, 0);
    reloadTab(category.persistentId);
}

void ZVMusicListViewController::loadTabs()
{
    tabView().setTabSelection({"全部", "Zeva原创", "DJ", "动漫", "影视", "经典", "小清新", "中国风", "校园"});
}

void ZVMusicListViewController::loadTab(TabKey tab)
{
    // The tab serves only as the key for the items; what to ask for comes from category_. For
    // libPath, an itemType of x and the title DJ give x->DJ.
    loadItems(tab, {.type = requestKindOf(category_),
                    .persistentId = category_.persistentId,
                    .digest = category_.digest,
                    .libPath = category_.itemType + "->" + category_.title,
                    .count = kListsPerPage});
}
