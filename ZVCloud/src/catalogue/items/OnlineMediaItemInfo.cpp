/*
 * Wraps a shared song record as a catalogue item. Attributes and search replies are written mostly
 * into the record and not into the item, so a change made through one wrapper shows in each other
 * holder of that record. XML keys are tried as the item's own "hot", then in the song table, then
 * in the base class; a search reply is read in one call. The helpers at the end convert between
 * lists of records and lists of wrappers without copying a record.
 */
#include "catalogue/items/OnlineMediaItemInfo.h"

#include "catalogue/items/AttributeTable.h"
#include "catalogue/items/ReplyEntry.h"

namespace {

using Song = MediaItemInfo;
using zv::into;
using zv::leadingInteger;
using enum zv::KeyMatch;

// "id" and "name" reach the song record through the base class's table.
constexpr zv::Attribute<Song> kAttributes[] = {
    {"rid", into<&Song::persistentId>},
    {"artist", into<&Song::artist>},
    {"album", into<&Song::album>},
    {"duration", into<&Song::duration>},
    {"format", into<&Song::format>},
    {"res", into<&Song::source>},
    {"pay_flag", into<&Song::chargeStatus>, AnyCase},
    {"pay", into<&Song::chargeStatus>, AnyCase},
    {"pay_tag", into<&Song::chargeStatus>, AnyCase},
    {"showtime", into<&Song::showTime>},
    {"fpay", into<&Song::fpay>},
    {"isdownload", into<&Song::isDownload>},
    {"nationid", into<&Song::rightRegionCode>},
    {"track", into<&Song::sequenceInZevaAnchorRadio>},
    {"kmark", [](Song& song, const QString& value) { song.setKmark(leadingInteger(value)); }},
    {"isstar", [](Song& song, const QString& value) { song.isZevaAnchor = leadingInteger(value) == 1; }},
    {"mvflag", [](Song& song, const QString& value) { song.hasMV = static_cast<quint8>(leadingInteger(value)) != 0; }},
    {"minfo", [](Song& song, const QString& value) { song.mediaQualityInfo.updateQualityByCStr(value); }, AnyCase},
    {"mvquality", [](Song& song, const QString& value) { song.mediaQualityInfo.updateMVQualityByStr(value); }, AnyCase},
    {"disable",
     [](Song& song, const QString& value) { song.copyrightFlag = value.compare(u"true", Qt::CaseInsensitive) == 0; },
     AnyCase},
    {"albumid",
     [](Song& song, const QString& value) {
         // One attribute feeds two fields: the first takes its leading number, the second the text
         // unchanged.
         song.zevaAnchorRadioId = leadingInteger(value);
         song.musicAlbumId = value;
     }},
};

} // namespace

// The record is shared, not cloned, and must not be null: the assertion checks this only in debug
// builds, and the other methods dereference the pointer without a test.
OnlineMediaItemInfo::OnlineMediaItemInfo(MediaItemPtr song)
    : OnlineItemInfo(OnlineItemType::Music), itemInfo(std::move(song))
{
    Q_ASSERT(itemInfo);
}

// Each call makes a new item, even for a record that already has one, so fields of the item such
// as `hot` are not shared between wrappers.
OnlineMediaItemPtr OnlineMediaItemInfo::onlineMediaItemWithMediaItem(MediaItemPtr song)
{
    return std::make_shared<OnlineMediaItemInfo>(std::move(song));
}

void OnlineMediaItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    // Handled apart from the table because `hot` belongs to the item, while the table's rows can
    // write only to the song record.
    if (key == "hot")
        hot = leadingInteger(value);
    else if (!zv::applyAttribute(kAttributes, *itemInfo, key, value))
        OnlineItemInfo::setPropertyWithKey(key, value);
}

// Overwrites the wrapped record in place, so an item should have a record of its own before this
// is called if other holders are to keep their values. Title and artist are written straight to
// the record, not through the setters.
void OnlineMediaItemInfo::setValueFromDict(const QJsonObject& dict)
{
    const zv::ReplyEntry entry(dict);
    // Only a 1 changes the list, and it then replaces the whole of it; otherwise earlier marker
    // words stay.
    if (entry.number("NEW") == 1)
        extendList = {QStringLiteral("NEW")};
    flag = entry.integer("FLAG");

    MediaItemInfo& song = *itemInfo;
    song.type = MediaType::Online;
    song.persistentId = entry.songId("MUSICRID", "MUSICID");
    song.title = entry.text("SONGNAME");
    song.artist = entry.text("ARTIST");
    song.album = entry.text("ALBUM");
    song.format = entry.text("FORMAT");
    song.duration = entry.integer("DURATION");
    song.source = entry.text("TAG");
    song.hasMV = entry.flag("MVFLAG");
    song.setKmark(entry.number("KMARK"));
    song.mediaQualityInfo.updateMVQualityByStr(entry.text("MVQUALITY"));
    song.mediaQualityInfo.updateQualityByCStr(entry.text("MINFO"));
    song.fpay = entry.integer("fpay");
    // Read as text and cut to its leading number, as the XML table does for the same field, so
    // both sources give equal values for equal text.
    song.chargeStatus = leadingInteger(entry.text("PAY", "pay_flag"));
    // The service vouches for each playable song: one that it does not call online is withheld.
    song.copyrightFlag = entry.flag("disable") || !entry.flag("ONLINE");
    song.isDownload = entry.integer("isdownload");
    song.rightRegionCode = entry.text("nationid");
    song.isZevaAnchor = entry.number("isstar") == 1;
}

// Adds a condition to the base class's test: a song with an id and a title is still incomplete
// while its duration is 0, in a banner section too.
bool OnlineMediaItemInfo::isCompletedWithSectionType(SectionType section) const
{
    return OnlineItemInfo::isCompletedWithSectionType(section) && duration() != 0;
}

// The new item shares this one's song record, so later edits to the song show in both. Of the
// item's own fields only `hot` is carried over: the kind becomes None, and the digest, pictures,
// flag and marker words start at their defaults.
OnlineMediaItemPtr OnlineMediaItemInfo::copy() const
{
    auto item = onlineMediaItemWithMediaItem(itemInfo);
    item->itemType = OnlineItemType::None;
    item->hot = hot;
    itemInfo->setKmark(itemInfo->kmark());
    return item;
}

// Makes one new item for each entry, in the same order and with duplicates kept. The list must
// hold no null, as the item's constructor requires a record.
OnlineMediaItemList zv::wrapSongs(const MediaItemList& songs)
{
    OnlineMediaItemList items;
    items.reserve(songs.size());
    for (const MediaItemPtr& song : songs)
        items.append(OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song));
    return items;
}

// The reverse of wrapSongs: it returns the very records that were wrapped, so wrapping and
// unwrapping a list gives back the same pointers. What the items alone held, such as `hot`, is not
// passed on. Each item must be non-null.
MediaItemList zv::unwrapSongs(const OnlineMediaItemList& items)
{
    MediaItemList songs;
    songs.reserve(items.size());
    for (const OnlineMediaItemPtr& item : items)
        songs.append(item->itemInfo);
    return songs;
}
