/*
 * Shows programmes in tabs, with one model per category and two lists in each model. loadTabs
 * fetches the categories and fills models_; loadTab starts a model afresh and asks for its first
 * page, and the footer's callback asks for later ones. An answer is stored in the list it was
 * requested for, and showList then derives the tab's view state from that list if it is still the
 * current one.
 */
#include "app/pages/radio/ZVAnchorViewController.h"

#include "app/kit/navigation/ZVTabView.h"
#include "app/kit/scrolling/QRLFooterView.h"
#include "app/pages/base/PageReply.h"
#include "app/pages/tiles/TileGrid.h"
#include "catalogue/source/OnlineDataSource.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/json/ZVCJSON.h"

using namespace zv;

namespace {

constexpr int kSwitchHeight = 36;
constexpr int kGoodReply = 200;

/// `take` is given the "data" of a good reply.
ViewState readAnchorReply(const OnCompleteParam& answer, const std::function<void(const QJsonObject&)>& take)
{
    return readReply(answer, [&](const QByteArray& bytes) {
        const QJsonObject reply = objectFromDataByZVCJSON(bytes).toObject();
        // A reply with another code fails before `take` runs, so the categories and lists stay as
        // they were.
        if (zv_intValueForKey(reply, "code") != kGoodReply)
            return false;
        take(zv_dictionaryValueForKey(reply, "data"));
        return true;
    });
}

QRLFooterView::State footerStateOf(const ProgrammeList& list)
{
    // Failure is tested first, so a failed page is reported whatever the item count says.
    if (list.lastOutcome != ViewState::Content)
        return QRLFooterView::State::Failed;
    return list.isComplete() ? QRLFooterView::State::NoMoreData : QRLFooterView::State::Idle;
}

} // namespace

ZVAnchorViewController::ZVAnchorViewController()
    : TabbedPage("Anchor"), grid_(createTileGrid()), tabView_(new ZVTabView), header_(withPageMargins(tabView_, this)),
      footer_(QRLFooterView::footerWithRefreshingBlock([this] {
          // Scrolling asks for further pages only; a list's first page comes from loadTab or
          // selectIsHotSongList.
          if (viewStateIsEqualTo(ViewState::Content))
              loadData(*currentTab());
      }))
{
    setObjectName("anchorPage");
    setAccessibleName("主播电台");
    tabView_->setTabType(ZVTabView::TabType::AnchorCategories);
    tabView_->setIsDrawLine(true);
    grid_.setLzp_footer(footer_);
    offerReloadWhenEmpty();
    connect(tabView_, &ZVTabView::tabSelectionChange, this, &ZVAnchorViewController::selectTab);
    connect(&grid_, &TileGrid::selectIsHotSongList, this, &ZVAnchorViewController::selectIsHotSongList);
}

void ZVAnchorViewController::selectIsHotSongList(bool hot)
{
    const std::optional<TabKey> tab = currentTab();
    // Stores the new order and compares it with the old in one step. Without a current tab nothing
    // is stored.
    if (!tab || std::exchange(models_[*tab].isHot, hot) == hot)
        return;
    // An order is loaded when it is first chosen. Resetting the outcome makes showList report
    // loading instead of an earlier failure, since a list without pages shows its last outcome.
    if (ProgrammeList& list = models_[*tab].current(); !list.hasPages()) {
        list.lastOutcome = ViewState::Loading;
        loadData(*tab);
    }
    showList(*tab);
}

void ZVAnchorViewController::loadTabs()
{
    const auto finish = [this](const OnCompleteParam& answer) {
        const ViewState state = readAnchorReply(answer, [this](const QJsonObject& reply) { takeCategories(reply); });
        // On success takeCategories has already filled the tab strip, so only failures set a state
        // here.
        if (state != ViewState::Content)
            setViewState(state);
    };
    OnlineDataSource::instance().getAnchorRadioMusicPara({.reqDict = {{"format", "category_all"}}},
                                                         {this, categoryLoads_.only(finish)});
}

void ZVAnchorViewController::takeCategories(const QJsonObject& reply)
{
    QStringList names;
    for (const ZVAnchorRadioModel& category : ZVAnchorRadioModel::categoriesFrom(reply)) {
        models_.push_back({category});
        names.append(category.name);
    }
    // Comes after the loop, so that a model exists for each key before the strip can report a
    // selection. models_ must not grow while a load is under way, as loadData keeps references
    // into it.
    tabView_->setTabSelection(names);
}

void ZVAnchorViewController::loadTab(TabKey tab)
{
    // Keeps the category alone: both lists are emptied and return to page 1, and the order returns
    // to hottest.
    models_[tab] = {models_[tab].anchorRadio};
    showTab();
    loadData(tab);
}

void ZVAnchorViewController::loadData(TabKey tab)
{
    // The list's own `loads` drops the answer if the model starts over, so the reference holds.
    ProgrammeList& list = models_[tab].current();
    const auto finish = [this, tab, &list](const OnCompleteParam& answer) {
        list.lastOutcome = readAnchorReply(answer, [&](const QJsonObject& reply) { list.appendPage(reply); });
        // The user may have switched order meanwhile; the page is then kept in its own list, but
        // the view is left alone.
        if (&list == &models_[tab].current())
            showList(tab);
    };
    OnlineDataSource::instance().getAnchorRadioMusicPara(models_[tab].nextPage(), {this, list.loads.only(finish)});
}

void ZVAnchorViewController::showList(TabKey tab)
{
    // When a further page fails, the footer says so and the programmes stay.
    const ProgrammeList& list = models_[tab].current();
    setViewState(list.hasPages() ? ViewState::Content : list.lastOutcome, tab);
}

void ZVAnchorViewController::showTab()
{
    ZVAnchorSelectModel& model = models_[*currentTab()];
    const int stripHeight = tabView_->sizeHint().height();
    // The first section exists just to carry the tab strip as its header, so the strip scrolls
    // with the programmes.
    grid_.setSections(
        {{.header = {stripHeight, header_}},
         {.items = model.current().items, .header = {kSwitchHeight, Heading{.isSelectHot = model.isHot}}}});
    footer_->setState(footerStateOf(model.current()));
    footer_->setVisible(model.current().hasPages());
    // The overlay begins below the strip and the order switch, which leaves both in view.
    setOverlayTop(stripHeight + kSwitchHeight);
}
