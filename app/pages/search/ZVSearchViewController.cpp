/*
 * Shows the results for one fixed keyword in four tabs. Choosing a tab leads to loadTab(), whose
 * reply takeResults() stores under that tab before it reports the state; showTab() then brings up
 * the right view. Songs have a table of their own, while the other three tabs share a single grid
 * that is filled anew each time one of them is shown.
 */
#include "app/pages/search/ZVSearchViewController.h"

#include "app/kit/navigation/ZVTabView.h"
#include "app/kit/overlays/Notice.h"
#include "app/pages/base/PageReply.h"
#include "app/pages/tiles/TileGrid.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/source/OnlineDataSource.h"

#include <QVBoxLayout>

namespace {

// One tab: its label, and the kind of item that is asked for, parsed and used to choose the tile
// style.
struct SearchTab {
    const char* title;
    OnlineItemType kind;
};

/// A tab's key is its place here, which also keeps the cached replies of one keyword apart.
constexpr std::array<SearchTab, 4> kTabs{{{"单曲", OnlineItemType::Music},
                                          {"歌手", OnlineItemType::Artist},
                                          {"专辑", OnlineItemType::Album},
                                          {"歌单", OnlineItemType::Songlist}}};

constexpr int kTabStripHeight = 50;
constexpr int kGridPadding = 8;

} // namespace

ZVSearchViewController::ZVSearchViewController(const QString& keyword)
    : keyword_(keyword), searchListView_(new ZVSonglistTableView)
{
    setObjectName("searchPage");
    setRetriesEmptyTabs(false);
    // Leaves the tab strip uncovered, so that another tab can be chosen while a notice is up.
    setOverlayTop(kTabStripHeight);
    emptyNotice().setImageName("notice_search");
    emptyNotice().setText(QString("未找到与“%1”相关的内容").arg(keyword));
    searchListView_->setDoubleAction([this] { searchListView_->playMusic(); });

    QStringList titles;
    for (const SearchTab& tab : kTabs)
        titles.append(tab.title);
    auto* tabView = new ZVTabView;
    tabView->setFixedHeight(kTabStripHeight);
    tabView->setIsDrawLine(true);
    tabView->setTabSelection(titles);
    connect(tabView, &ZVTabView::tabSelectionChange, this, [this](int index) {
        // The grid is shared, so another tab must not inherit the scroll position of the last one.
        // The comparison has to precede selectTab(), which changes the current tab.
        if (index != currentTab())
            searchCollectionView_->scrollToOrigin();
        selectTab(index);
    });

    QWidget* strip = zv::withPageMargins(tabView, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(strip);
    column->addWidget(searchListView_);
    strip->show();
    searchCollectionView_ = &createTileGrid();
    searchCollectionView_->hide();
}

void ZVSearchViewController::loadTab(TabKey tab)
{
    // The callback carries its own tab, because another may be current by the time the reply
    // comes.
    OnlineDataSource::instance().loadNewSearchDataWithPara(
        {.keyword = keyword_, .srhItemType = kTabs[tab].kind},
        {this, loadsOf(tab).only([this, tab](const OnCompleteParam& answer) { takeResults(tab, answer); })}, tab,
        false);
}

void ZVSearchViewController::takeResults(TabKey tab, const OnCompleteParam& answer)
{
    const ViewState state = zv::readReply(answer, [&](const QByteArray& json) {
        // One page is asked for, and no more is shown.
        const auto results =
            OnlineDataParser::parseSrhJSonToArr(kTabs[tab].kind, json, OnlineDataSource::kSearchPageRows);
        // A reply that cannot be parsed counts as one without results.
        dictInfo_[tab] = results.value_or(SearchResults()).items;
        return !dictInfo_[tab].isEmpty();
    });
    // The table serves this tab alone and can be filled at once, even out of sight. Grid items
    // wait in dictInfo_ for showTab(), or they would replace those of the tab in view.
    if (tab == kSongsTab)
        searchListView_->setDisplayItems(dictInfo_[tab]);
    // Set last, so that whatever the state brings up finds the items in place.
    setViewState(state, tab);
}

void ZVSearchViewController::showTab()
{
    // Needs a selected tab: the optional is read without a check.
    const TabKey tab = *currentTab();
    QWidget* shown = searchListView_;
    QWidget* hidden = searchCollectionView_;
    if (tab != kSongsTab)
        std::swap(shown, hidden);
    // Shown before the other is hidden, because a widget must be visible to take the keyboard at
    // once, and hiding the one that has it would pass it on elsewhere.
    shown->show();
    // Left to itself the keyboard would move on to the search field, where Space overwrites the keyword.
    if (hidden->hasFocus())
        shown->setFocus();
    hidden->hide();
    if (tab == kSongsTab)
        return;
    // Goes by the kind rather than the position, so the tabs after the songs can be reordered in
    // kTabs alone.
    const TileStyle style = kTabs[tab].kind == OnlineItemType::Artist ? TileStyle::Artists : TileStyle::Standard;
    searchCollectionView_->setSections(
        {{.items = dictInfo_[tab], .style = style, .header = {kGridPadding}, .footer = {2 * kGridPadding}}});
}
