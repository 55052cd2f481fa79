/*
 * Keeps a state for each tab and decides from it whether choosing a tab loads it or just shows it.
 * selectTab and reloadTab set the current tab first, because setViewState touches the screen for
 * that tab only. An answer that arrives for another tab is just recorded.
 */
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
    // The entry exists, because both functions that set currentTab_ go on to create it.
    return currentTab_ && tabs_.at(*currentTab_).state == state;
}

void TabbedPage::selectTab(TabKey tab)
{
    currentTab_ = tab;
    // A tab not seen before gets an entry without a state here, which counts as never loaded.
    const std::optional<ViewState> state = tabs_[tab].state;
    if (!state || state == ViewState::NetworkError || (state == ViewState::Empty && retriesEmptyTabs_))
        reloadTab(tab);
    else
        setViewState(*state, tab);
}

void TabbedPage::reloadTab(TabKey tab)
{
    currentTab_ = tab;
    setViewState(ViewState::Loading, tab);
    loadTab(tab);
}

void TabbedPage::reloadEmpty()
{
    if (currentTab_)
        reloadTab(*currentTab_);
    else
        load();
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
