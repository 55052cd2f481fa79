/*
 * Builds music videos on top of song items, so that one video is spread over two objects: the item
 * holds the video's own size, counts and date, and the song record it wraps holds title, artist
 * and quality. XML attributes try the video's table first and then the song item's, while a search
 * reply fills both objects in one call.
 */
#include "catalogue/items/MVItems.h"

#include "catalogue/items/AttributeTable.h"
#include "catalogue/items/ReplyEntry.h"

namespace {

using Video = OnlineMVItemInfo;
using zv::into;

// An ignored row still counts as a match, so the key stops here. Without the row, "format" would
// go on to the song's table and overwrite the format in the record.
constexpr zv::Attribute<Video> kAttributes[] = {
    {"format", zv::ignored}, // the video's format is not the song's
    {"size", into<&Video::size>},
    {"listemcnt", into<&Video::listenCnt>}, // spelt so by the service
    {"favorcnt", into<&Video::favorCnt>},
};

/// A count that the service writes for reading, such as "1,234".
qint64 groupedNumber(QString text)
{
    // "1,234" becomes "1234" and then 1234. Text that is still not a number, or is empty, gives 0.
    return text.remove(u',').toLongLong();
}

} // namespace

// The base constructor sets the type to Music, so it is corrected in the body. By then `song` has
// been moved from, and the record must be reached through itemInfo. Other holders of the record
// see its changes too.
OnlineMVItemInfo::OnlineMVItemInfo(MediaItemPtr song) : OnlineMediaItemInfo(std::move(song))
{
    itemType = OnlineItemType::MV;
    itemInfo->type = MediaType::Online;
    itemInfo->hasMV = true;
}

std::shared_ptr<OnlineMVItemInfo> OnlineMVItemInfo::onlineMVItemWithMediaItem(MediaItemPtr song)
{
    return std::make_shared<OnlineMVItemInfo>(std::move(song));
}

void OnlineMVItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (!zv::applyAttribute(kAttributes, *this, key, value))
        OnlineMediaItemInfo::setPropertyWithKey(key, value);
}

void OnlineMVItemInfo::setValueFromDict(const QJsonObject& dict, const QString& picBasePath)
{
    const zv::ReplyEntry entry(dict);
    digest = entry.text("DIGEST");
    listenCnt = groupedNumber(entry.text("PLAYCNT"));
    favorCnt = groupedNumber(entry.text("FAVORCNT"));
    imageUrl = picBasePath + entry.text("MVPIC");
    imgScript = entry.integer("IMGSCRIPT");
    flag = entry.integer("FLAG");
    publish = entry.text("RELEASEDATE");

    MediaItemInfo& song = *itemInfo;
    song.persistentId = entry.songId("MUSICRID");
    song.title = entry.text("SONGNAME");
    song.artist = entry.text("ARTIST");
    song.album = entry.text("ALBUM");
    song.source = entry.text("TAG");
    song.hasMV = true;
    song.mediaQualityInfo.updateMVQualityByStr(entry.text("MVQUALITY"));
    song.setKmark(entry.number("KMARK"));
}

void OnlineMVListItemInfo::setPropertyWithKey(std::string_view key, const QString& value)
{
    if (key == "count")
        count = zv::leadingInteger(value);
    else
        OnlineItemInfo::setPropertyWithKey(key, value);
}
