#pragma once

#include "catalogue/items/OnlineItemInfo.h"

class QJsonObject;

/// An artist as a catalogue item; the title is the artist's name.
class OnlineArtistItemInfo : public OnlineItemInfo {
public:
    OnlineArtistItemInfo() : OnlineItemInfo(OnlineItemType::Artist) {}

    /// The artist that a search reply puts forward as its best match.
    [[nodiscard]] static std::shared_ptr<OnlineArtistItemInfo> artistInfoFromBigsetDict(const QJsonObject& dict);

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    /// Fills the item from one artist of a search reply, whose pictures lie under `picBasePath`.
    void setValueFromDict(const QJsonObject& dict, const QString& picBasePath);

    qint64 musicCnt = 0;
    qint64 albumCnt = 0;
    qint64 mvCnt = 0;
    int radioId = 0;
    QString country;
};

/// What the artist-information reply says of an artist.
struct ArtistInfo {
    void setPropertyWithKey(std::string_view key, const QString& value);

    qint64 persistentId = 0;
    QString name;
    QString desc;
    QString artistPageUrl;
    QString imageUrl;
    int albumCnt = 0;
    int musicCnt = 0;
    qint64 radioId = 0;
};
