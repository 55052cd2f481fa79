#pragma once

#include "catalogue/items/OnlineItemInfo.h"

#include <QVariantMap>

/// A radio station as the catalogue lists it and the radio feeder plays it.
class OnlineRadioItemInfoEx : public OnlineItemInfo {
public:
    OnlineRadioItemInfoEx() : OnlineItemInfo(OnlineItemType::Radio) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    int radioId = 0; ///< by which its songs are requested
    qint64 listenCnt = 0;
    QString libPath;
};

/// A radio station in the form that can be archived.
class OnlineRadioItemInfo : public OnlineItemInfo {
public:
    OnlineRadioItemInfo() : OnlineItemInfo(OnlineItemType::Radio) {}

    /// The id, name, listener count and picture, ready for a property list; nothing else is archived.
    [[nodiscard]] QVariantMap encode() const;
    [[nodiscard]] static std::shared_ptr<OnlineRadioItemInfo> decode(const QVariantMap& archive);

    qint64 radioId = 0;
    QString radioName;
    qint64 listenerCount = 0;
};

/// A named list of stations.
class OnlineRadioListItemInfo : public OnlineItemInfo {
public:
    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    QString radioListName;
    QString radioListDescription;
};
