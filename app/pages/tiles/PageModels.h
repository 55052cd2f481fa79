#pragma once

#include "catalogue/items/SectionItemInfo.h"

#include <optional>
#include <vector>

// What catalogue pages hold between their requests and their grids.

/// One tab of a page.
struct ZVTabItemInfo {
    [[nodiscard]] static ZVTabItemInfo tabItemInfoWithType(quint64 type) { return {type, {}}; }
    [[nodiscard]] qint64 itemCount() const { return items.size(); }

    quint64 tabItemInfoType = 0; ///< the page's own numbering
    OnlineItemList items;
};

/// One named section of the home page.
struct ZVSectionItemInfo {
    [[nodiscard]] static ZVSectionItemInfo sectionItemInfoWithName(const QString& name) { return {name, {}, {}, {}}; }
    [[nodiscard]] qint64 itemCount() const { return items.size(); }

    QString name;
    std::optional<SectionItemInfo> sectionItem; ///< as the service sent it, less its items; holds the "more" link
    OnlineItemList items;
    std::vector<ZVSectionItemInfo> sectionInfoItems;
};

/// Where the listener is in one category of song lists.
struct ZVSelectedObject {
    OnlineItemList items; ///< of the page that is loaded
    QString title;
    qint64 currentPage = 1;
    qint64 numberPages = 0; ///< 0 until the first reply
};
