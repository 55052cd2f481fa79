#pragma once

#include "app/pages/base/ZVViewController.h"
#include "platform/Latest.h"

#include <map>
#include <optional>

/// A page whose tabs load on their own. It remembers each tab's state, and shows that of the current one; the
/// subclass keeps each tab's data under the same key.
class TabbedPage : public ZVViewController {
    Q_OBJECT

public:
    using TabKey = qint64;
    using ZVViewController::setViewState;
    using ZVViewController::ZVViewController;

    /// Nothing until the first tab is selected.
    [[nodiscard]] std::optional<TabKey> currentTab() const { return currentTab_; }

    /// Records a tab's state; only that of the current tab changes what is on screen.
    void setViewState(ViewState state, TabKey tab);
    [[nodiscard]] bool viewStateIsEqualTo(ViewState state) const;

protected:
    /// Shows a tab, and loads it unless it has content or is loading.
    void selectTab(TabKey tab);
    /// Shows a tab and loads it, whatever its state.
    void reloadTab(TabKey tab);
    /// Whether selecting a tab that came back empty loads it again, as it does unless set.
    void setRetriesEmptyTabs(bool retries) { retriesEmptyTabs_ = retries; }

    /// Asks for the list of tabs; the answer selects one.
    virtual void loadTabs() = 0;

    /// Asks for a tab's data; the answer ends in `setViewState(state, tab)`.
    virtual void loadTab(TabKey tab) = 0;

    /// Brings the page's views in line with the current tab's data.
    virtual void showTab() { reloadUIData(); }

    /// For wrapping a tab's completions, so that a later load of that tab wins over an earlier one.
    [[nodiscard]] zv::Latest& loadsOf(TabKey tab) { return tabs_[tab].loads; }

    void load() override;
    void reloadEmpty() override;

private:
    struct Tab {
        std::optional<ViewState> state;
        zv::Latest loads;
    };

    std::map<TabKey, Tab> tabs_;
    std::optional<TabKey> currentTab_;
    bool retriesEmptyTabs_ = true;
};
