#pragma once

#include "catalogue/items/OnlineItemInfo.h"

class QJsonObject;

/// An album.
class OnlineAlbumItemInfo : public OnlineItemInfo {
public:
    OnlineAlbumItemInfo() : OnlineItemInfo(OnlineItemType::Album) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    /// Fills the item from one album of a search reply, whose pictures lie under `picBasePath`.
    void setValueFromDict(const QJsonObject& dict, const QString& picBasePath);

    qint64 artistId = 0;
    QString company;
    QString publish; ///< release date as the service writes it
    qint64 hot = 0;
    qint64 musicCnt = 0;
    qint64 listenCnt = 0;
};

/// A song list made by the service or by one of its users.
class OnlineSonglistItemInfo : public OnlineItemInfo {
public:
    OnlineSonglistItemInfo() : OnlineItemInfo(OnlineItemType::Songlist) {}

    /// One song list of a search reply.
    [[nodiscard]] static std::shared_ptr<OnlineSonglistItemInfo> songListInfoFromDict(const QJsonObject& dict);
    /// The song list that a search reply puts forward as its best match.
    [[nodiscard]] static std::shared_ptr<OnlineSonglistItemInfo> songListInfoFromBigsetDict(const QJsonObject& dict);

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    qint64 listenCnt = 0;
    qint64 favorCnt = 0; ///< users who collected it
    qint64 songnum = 0;
    QString author;
};

/// A node of the catalogue that holds further items, such as a category of artists.
class OnlineListItemInfo : public OnlineItemInfo {
public:
    OnlineListItemInfo() : OnlineItemInfo(OnlineItemType::List) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    OnlineItemList items;
    int lType = 0;
    qint64 count = 0; ///< items that the list holds at the service
};
