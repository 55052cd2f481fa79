/*
 * Keeps the visited pages in one vector with an index to the current one, so back and forward just
 * move the index and adding or removing entries sets it anew.
 */
#include "app/shell/window/PageHistory.h"

#include <algorithm>

void PageHistory::addViewController2ViewArray(ZVSelectModel entry)
{
    // The current entry has this `modelID` itself, so the search cannot fail. With ids 0, -1, 2,
    // -1 and the last one current, the first -1 is at index 1; the rest goes, and the new entry
    // lands at index 2.
    if (const ZVSelectModel* shown = current())
        entries_.erase(std::ranges::find(entries_, shown->modelID, &ZVSelectModel::modelID) + 1, entries_.end());
    entries_.push_back(std::move(entry));
    currentViewIndex_ = entries_.size() - 1;
}

bool PageHistory::previousView()
{
    if (!canGoBack())
        return false;
    --currentViewIndex_;
    return true;
}

bool PageHistory::nextView()
{
    if (!canGoForward())
        return false;
    ++currentViewIndex_;
    return true;
}

void PageHistory::removeIf(const std::function<bool(const ZVSelectModel&)>& isObsolete)
{
    std::vector<ZVSelectModel> kept;
    std::optional<std::size_t> keptCurrent;
    for (ZVSelectModel& entry : entries_) {
        if (isObsolete(entry))
            continue;
        const bool isCurrent = &entry == current();
        if (kept.empty() || kept.back().viewController != entry.viewController)
            kept.push_back(std::move(entry));
        // When the current entry was merged into its neighbour, the last kept index is that
        // neighbour, which shows the same page.
        if (isCurrent)
            keptCurrent = kept.size() - 1;
    }
    entries_ = std::move(kept);
    currentViewIndex_ = keptCurrent.value_or(entries_.empty() ? 0 : entries_.size() - 1);
}
