/*
 * Fills artist records from two kinds of input: XML attributes, which arrive one key and value at
 * a time and are looked up in constant tables, and JSON objects from search replies, which are
 * read in one go through ReplyEntry. A catalogue item tries its own table first and hands unknown
 * keys to the base class, while ArtistInfo stands alone and drops them.
 */
#include "catalogue/items/ArtistItems.h"

#include "catalogue/items/AttributeTable.h"
#include "catalogue/items/ReplyEntry.h"

namespace {

using Artist = OnlineArtistItemInfo;
using zv::into;

// Id, name and intro have no row here because the base class's table takes them.
constexpr zv::Attribute<Artist> kItemAttributes[] = {
    {"musiccnt", into<&Artist::musicCnt>},
    {"albumcnt", into<&Artist::albumCnt>},
    {"mvcnt", into<&Artist::mvCnt>},
    {"radio_id", into<&Artist::radioId>},
};

// This record has no base class to fall back on, so its table must also name the id, name and
// intro.
constexpr zv::Attribute<ArtistInfo> kInfoAttributes[] = {
    {"id", into<&ArtistInfo::persistentId>},   {"name", into<&ArtistInfo::name>},
    {"intro", into<&ArtistInfo::desc>},        {"artist_page", into<&ArtistInfo::artistPageUrl>},
    {"image", into<&ArtistInfo::imageUrl>},    {"albumcnt", into<&ArtistInfo::albumCnt>},
    {"musiccnt", into<&ArtistInfo::musicCnt>}, {"radio_id", into<&ArtistInfo::radioId>},
};

} // namespace

std::shared_ptr<OnlineArtistItemInfo> OnlineArtistItemInfo::artistInfoFromBigsetDict(const QJsonObject& dict)
{
    // The picture address is used as it stands here, whereas setValueFromDict puts a base path in
    // front of it. Fields that are not set below, such as digest and radioId, keep their defaults.
    const zv::ReplyEntry entry(dict);
    auto item = std::make_shared<OnlineArtistItemInfo>();
    item->setPersistentId(entry.number("id"));
    item->setTitle(entry.text("name"));
    item->imageUrl = entry.text("pic");
    item->desc = entry.text("intro");
    item->musicCnt = entry.number("songnum");
    item->mvCnt = entry.number("mvnum");
    item->albumCnt = entry.number("albumnum");
    return item;
}

void OnlineArtistItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kItemAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

// Overwrites each field it names, even on an item that already holds values from XML.
void OnlineArtistItemInfo::setValueFromDict(const QJsonObject& dict, const QString& picBasePath)
{
    const zv::ReplyEntry entry(dict);
    setPersistentId(entry.number("ARTISTID"));
    setTitle(entry.text("ARTIST"));
    digest = entry.text("DIGEST");
    imageUrl = picBasePath + entry.text("PICPATH");
    country = entry.text("COUNTRY");
    musicCnt = entry.number("MUSICCNT", "SONGNUM");
    albumCnt = entry.number("ALBUMCNT", "ALBUMNUM");
    mvCnt = entry.number("MVCNT", "MVNUM");
    radioId = entry.integer("RADIO_ID");
    descUrl = entry.text("DESC_URL");
    flag = entry.integer("FLAG");
}

void ArtistInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    zv::applyAttribute(kInfoAttributes, *this, key, value);
}
