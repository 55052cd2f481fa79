#pragma once

#include "catalogue/items/OnlineItemInfo.h"

/// An advert that opens an address.
class OnlineAdItemInfo : public OnlineItemInfo {
public:
    explicit OnlineAdItemInfo(OnlineItemType type = OnlineItemType::Ad) : OnlineItemInfo(type) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    QString url;
    bool inapp = false; ///< opens inside the application
};

/// An advert that carries an action for the page; the daily recommendation is one.
class OnlineRecAdItemInfo : public OnlineAdItemInfo {
public:
    OnlineRecAdItemInfo() : OnlineAdItemInfo(OnlineItemType::RecAd) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    QString action;
};

/// A promoted application.
class OnlineAppItemInfo : public OnlineItemInfo {
public:
    OnlineAppItemInfo() : OnlineItemInfo(OnlineItemType::App) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    QString version;
    QString publish;
    QString provider;
    QString url;
    QString plistURL;
    bool inapp = false;
};

/// A skin offered for download.
class OnlineSkinItemInfo : public OnlineItemInfo {
public:
    OnlineSkinItemInfo() : OnlineItemInfo(OnlineItemType::Skin) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    QString author;
    qint64 downCnt = 0;
    QString url;
};

/// A special topic.
class OnlineSpecialTopicItemInfo : public OnlineItemInfo {
public:
    OnlineSpecialTopicItemInfo() : OnlineItemInfo(OnlineItemType::SpecialTopic) {}
};

/// A mobile carrier's bundle; it needs nothing of its own to be shown.
class OnlineUnicomItemInfo : public OnlineItemInfo {
public:
    [[nodiscard]] bool isCompletedWithSectionType(SectionType) const override { return true; }
};
