#include "app/pages/base/TabbedPage.h"

void TabbedPage::setViewState(ViewState state, TabKey tab)
{
    tabs_[tab].state = state;
    if (tab == currentTab_) {
        showTab();
        setViewState(state);
    }
}

bool TabbedPage::viewStateIsEqualTo(ViewState state) const
{
    return currentTab_ && tabs_.at(*currentTab_).state == state;
}

void TabbedPage::selectTab(TabKey tab)
{
    currentTab_ = tab;
    const std::optional<ViewState> state = tabs_[tab].state;
    if (state == ViewState::Content || state == ViewState::Loading) {
        setViewState(*state, tab);
    } else {
        setViewState(ViewState::Loading, tab);
        loadTab(tab);
    }
}

void TabbedPage::load()
{
    if (currentTab_) {
        selectTab(*currentTab_);
    } else {
        setViewState(ViewState::Loading);
        loadTabs();
    }
}
