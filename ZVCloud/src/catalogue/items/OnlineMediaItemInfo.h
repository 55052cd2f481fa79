#pragma once

#include "catalogue/items/OnlineItemInfo.h"
#include "catalogue/song/MediaItemInfo.h"

class QJsonObject;
class OnlineMediaItemInfo;

using OnlineMediaItemPtr = std::shared_ptr<OnlineMediaItemInfo>;
using OnlineMediaItemList = QList<OnlineMediaItemPtr>;

/// A song as a catalogue item: the form in which songs travel between pages, tables, the queue and the player.
/// Everything about the song itself lives in `itemInfo`, which other items may share.
class OnlineMediaItemInfo : public OnlineItemInfo {
public:
    /// Wraps the record itself, not a copy of it.
    explicit OnlineMediaItemInfo(MediaItemPtr song = std::make_shared<MediaItemInfo>());
    [[nodiscard]] static OnlineMediaItemPtr onlineMediaItemWithMediaItem(MediaItemPtr song);

    [[nodiscard]] qint64 persistentId() const override { return itemInfo->persistentId; }
    void setPersistentId(qint64 id) override { itemInfo->persistentId = id; }
    [[nodiscard]] QString title() const override { return itemInfo->title; }
    void setTitle(const QString& title) override { itemInfo->title = title; }
    [[nodiscard]] QString artist() const override { return itemInfo->artist; }
    void setArtist(const QString& artist) override { itemInfo->artist = artist; }

    // Shorthands for what lists and the player read most; the other fields are read and written through `itemInfo`.
    [[nodiscard]] MediaType mediaType() const { return itemInfo->type; }
    void setMediaType(MediaType type) { itemInfo->type = type; }
    [[nodiscard]] QString album() const { return itemInfo->album; }
    [[nodiscard]] QString source() const { return itemInfo->source; }
    [[nodiscard]] int duration() const { return itemInfo->duration; }
    [[nodiscard]] bool hasMV() const { return itemInfo->hasMV; }
    [[nodiscard]] qint64 chargeStatus() const { return itemInfo->chargeStatus; }
    [[nodiscard]] int copyrightFlag() const { return itemInfo->copyrightFlag; }
    [[nodiscard]] int fpay() const { return itemInfo->fpay; }
    [[nodiscard]] int isDownload() const { return itemInfo->isDownload; }
    [[nodiscard]] bool isZevaAnchor() const { return itemInfo->isZevaAnchor; }
    [[nodiscard]] const MediaQualityInfo& mediaQualityInfo() const { return itemInfo->mediaQualityInfo; }
    [[nodiscard]] AudioQuality musicFileQuality() const { return itemInfo->musicFileQuality(); }
    [[nodiscard]] AudioFormat musicFileFormat() const { return itemInfo->musicFileFormat(); }

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    /// Fills the item from one song of a search reply.
    void setValueFromDict(const QJsonObject& dict);
    [[nodiscard]] bool isCompletedWithSectionType(SectionType section) const override;

    /// Another item around the same song record. Of the item's own fields it has only `hot`: even its `itemType` is
    /// none.
    [[nodiscard]] OnlineMediaItemPtr copy() const;

    MediaItemPtr itemInfo; ///< never null
    qint64 hot = 0;        ///< the service's popularity number
};

namespace zv {

/// One item around each record, in order.
[[nodiscard]] OnlineMediaItemList wrapSongs(const MediaItemList& songs);
/// The records inside the items, in order.
[[nodiscard]] MediaItemList unwrapSongs(const OnlineMediaItemList& items);

} // namespace zv
