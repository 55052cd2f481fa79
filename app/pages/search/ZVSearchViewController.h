#pragma once

#include "app/pages/base/TabbedPage.h"

class ZVSonglistTableView;
struct OnCompleteParam;

/// What the service finds for one keyword: songs in a table; artists, albums and song lists in a grid. A tab is asked
/// for when it is first selected, and again only after a network error.
class ZVSearchViewController : public TabbedPage {
    Q_OBJECT

public:
    explicit ZVSearchViewController(const QString& keyword);

    [[nodiscard]] QString object() const { return keyword_; }

protected:
    void loadTabs() override { selectTab(kSongsTab); }
    void loadTab(TabKey tab) override;
    void showTab() override;

private:
    static constexpr TabKey kSongsTab = 0;

    void takeResults(TabKey tab, const OnCompleteParam& answer);

    const QString keyword_;
    ZVSonglistTableView* const searchListView_;
    zv::TileGrid* searchCollectionView_ = nullptr;
    std::map<TabKey, OnlineItemList> dictInfo_;
};
