/*
 * Fills albums, song lists and list nodes from XML attributes, and the first two also from the
 * JSON of search replies. Attributes go through the class's own table and then to the base class.
 * The JSON paths read a whole object at once, and the two kinds of song list reply share one
 * helper for the keys they have in common.
 */
#include "catalogue/items/CollectionItems.h"

#include "catalogue/items/AttributeTable.h"
#include "catalogue/items/ReplyEntry.h"

namespace {

using Album = OnlineAlbumItemInfo;
using Songlist = OnlineSonglistItemInfo;
using zv::into;

// The artist goes through its setter because the base class keeps it private behind virtual
// accessors; the other rows write public fields directly.
constexpr zv::Attribute<Album> kAlbumAttributes[] = {
    {"artist", [](Album& album, const QString& value) { album.setArtist(value); }},
    {"artistid", into<&Album::artistId>},
    {"company", into<&Album::company>},
    {"publish", into<&Album::publish>},
    {"hot", into<&Album::hot>},
    {"musiccnt", into<&Album::musicCnt>},
};

// Several attributes share a target, and the later one in the element wins: "sourceid" replaces an
// id that the base table took from "id", "listencnt" and "playcnt" both set listenCnt, and "pic"
// sets the same field as the base table's "img".
constexpr zv::Attribute<Songlist> kSonglistAttributes[] = {
    {"sourceid", [](Songlist& list, const QString& value) { list.setPersistentId(zv::leadingInteger(value)); }},
    {"listencnt", into<&Songlist::listenCnt>},
    {"playcnt", into<&Songlist::listenCnt>},
    {"pic", into<&Songlist::imageUrl>},
    {"favorcnt", into<&Songlist::favorCnt>},
    {"author", into<&Songlist::author>},
};

// The caller reads the id, since the two replies name it differently ("playlistid" and "id"). The
// remaining keys here are the same in both.
std::shared_ptr<Songlist> foundSonglist(const zv::ReplyEntry& entry, qint64 id)
{
    auto list = std::make_shared<Songlist>();
    list->setPersistentId(id);
    list->setTitle(entry.text("name"));
    list->digest = QStringLiteral("8"); // search replies leave out the digest that all song lists have
    list->imageUrl = entry.text("pic");
    list->desc = entry.text("intro");
    return list;
}

} // namespace

void OnlineAlbumItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kAlbumAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

// Keys are given in pairs where replies differ in spelling or case. The picture path is appended
// to `picBasePath` with nothing in between, so that path must bring its own separator if one is
// needed.
void OnlineAlbumItemInfo::setValueFromDict(const QJsonObject& dict, const QString& picBasePath)
{
    const zv::ReplyEntry entry(dict);
    setPersistentId(entry.number("ALBUMID", "albumid"));
    setTitle(entry.text("NAME", "name"));
    setArtist(entry.filledText("ARTIST", "artist"));
    digest = entry.text("DIGEST");
    artistId = entry.number("artistid");
    publish = entry.text("pub", "RELEASEDATE");
    imageUrl = picBasePath + entry.text("PIC", "pic");
    hot = entry.number("HOT");
    musicCnt = entry.number("MUSICNUM", "musicnum");
    company = entry.filledText("COMPANY", "company");
    descUrl = entry.text("DESC_URL", "desc_url");
    flag = static_cast<int>(entry.number("FLAG", "flag"));
}

std::shared_ptr<OnlineSonglistItemInfo> OnlineSonglistItemInfo::songListInfoFromDict(const QJsonObject& dict)
{
    const zv::ReplyEntry entry(dict);
    auto list = foundSonglist(entry, entry.number("playlistid"));
    list->listenCnt = entry.number("playcnt");
    list->songnum = entry.number("songnum");
    return list;
}

// This reply is read for no counts, so listenCnt and songnum stay 0; it supplies a page address
// instead.
std::shared_ptr<OnlineSonglistItemInfo> OnlineSonglistItemInfo::songListInfoFromBigsetDict(const QJsonObject& dict)
{
    const zv::ReplyEntry entry(dict);
    auto list = foundSonglist(entry, entry.number("id"));
    list->descUrl = entry.text("pageurl");
    return list;
}

void OnlineSonglistItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kSonglistAttributes, *this, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

// Only the count is taken here: "25" sets count to 25 but leaves `items` untouched, so the two can
// differ.
void OnlineListItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (key == "count")
        count = zv::leadingInteger(value);
    else
        OnlineItemInfo::setPropertyWithKey(key, value);
}
