#pragma once

#include "app/pages/tabs/TabbedGridPage.h"

/// The page of a catalogue node whose children are categories: a strip of them over the tiles of the selected one.
class CategoryPage : public TabbedGridPage {
    Q_OBJECT

protected:
    struct Description {
        QString displayType;
        /// The request for the categories. Those for their items inherit its key set and extend its path.
        MusicLibLoadPara root;
        ZVTabView::TabType strip;
        TileStyle tiles = TileStyle::Standard;
        Sections sections = Sections::First;
        int firstCategoryPageSize = 0; ///< the others always come whole
        bool needsCategories = false;  ///< whether a reply that lists none is an empty result
    };

    explicit CategoryPage(Description description);

private:
    void loadTabs() override;
    void loadTab(TabKey tab) override;
    bool takeCategories(const OnlineItemList& categories);

    const Description description_;
    OnlineItemList categories_; ///< a tab's key is its index here
    zv::Latest rootLoads_;
};
