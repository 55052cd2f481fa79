#pragma once

#include "catalogue/items/OnlineItemInfo.h"

/// One section of a catalogue page: a heading, its items, and where more of them are.
struct SectionItemInfo {
    [[nodiscard]] static SectionItemInfo sectionItemWithType(SectionType type);
    [[nodiscard]] static SectionItemInfo sectionItemWithItems(OnlineItemList items, SectionType type);

    /// Takes one attribute of the section's XML element.
    void setPropertyWithKey(std::string_view key, const QString& value);
    /// Whether the page can offer a "more" link for the section.
    [[nodiscard]] bool hasMoreContentLink() const;

    SectionType type = SectionType::Unknown;
    QString label; ///< by which pages find the section
    QString name;
    QString index;
    OnlineItemList items;
    QString app_desc;
    QString adJumpUrl;
    QString adAction;
    QString imageUrl;
    QString adType;
    qint64 start = 0; ///< position of the first item in the whole list
    qint64 count = 0; ///< items in this reply
    qint64 total = 0; ///< items in the whole list
    QString adText;
    qint64 moreID = 0;
    QString moretype; ///< "list", "qz", "more_songlist" or empty
    QString moreDigest;
    QString moreData;
    QString flagtype;
};

using SectionItemList = QList<SectionItemInfo>;
