#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

/// A music video: a song item whose record is marked as having one.
class OnlineMVItemInfo : public OnlineMediaItemInfo {
public:
    /// Wraps the record itself and changes it into a catalogue song with a video.
    explicit OnlineMVItemInfo(MediaItemPtr song = std::make_shared<MediaItemInfo>());
    [[nodiscard]] static std::shared_ptr<OnlineMVItemInfo> onlineMVItemWithMediaItem(MediaItemPtr song);

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    /// Fills the item from one video of a search reply, whose pictures lie under `picBasePath`.
    void setValueFromDict(const QJsonObject& dict, const QString& picBasePath);

    int mvFormat = 0;
    qint64 size = 0;
    qint64 listenCnt = 0;
    qint64 favorCnt = 0;
    QString publish;
};

/// A list of music videos.
class OnlineMVListItemInfo : public OnlineItemInfo {
public:
    OnlineMVListItemInfo() : OnlineItemInfo(OnlineItemType::MVList) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    qint64 count = 0;
};
