#pragma once

#include "app/shell/sidebar/ListKey.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ZVViewController;

/// One entry of the page history.
struct ZVSelectModel {
    static constexpr int kDetail = -1;
    static constexpr int kSearch = -100;

    /// Owns a page that was made for this entry, and merely points to a shared one.
    std::shared_ptr<ZVViewController> viewController;
    /// The sidebar row that the page was opened from, `kDetail` or `kSearch`.
    int modelID = kDetail;
    /// The list whose sidebar row is marked while the page is shown.
    std::optional<ListKey> object;
};

/// The pages that back and forward move through, oldest first.
class PageHistory {
public:
    /// Makes the entry the last and current one. What followed the *first* entry of the current one's `modelID` is
    /// dropped, so going round the same kinds of page does not lengthen the history.
    void addViewController2ViewArray(ZVSelectModel entry);

    /// False, and no move, at either end.
    bool previousView();
    bool nextView();
    [[nodiscard]] bool canGoBack() const { return currentViewIndex_ > 0; }
    [[nodiscard]] bool canGoForward() const { return currentViewIndex_ + 1 < entries_.size(); }

    /// The current entry stays current if it stays at all; otherwise the last one is. Entries of one page that become
    /// neighbours are merged, since a step between them would change nothing.
    void removeIf(const std::function<bool(const ZVSelectModel&)>& isObsolete);

    /// Null while the history is empty.
    [[nodiscard]] ZVSelectModel* current() { return entries_.empty() ? nullptr : &entries_[currentViewIndex_]; }
    [[nodiscard]] const std::vector<ZVSelectModel>& arrViewController() const { return entries_; }

private:
    std::vector<ZVSelectModel> entries_;
    std::size_t currentViewIndex_ = 0;
};
