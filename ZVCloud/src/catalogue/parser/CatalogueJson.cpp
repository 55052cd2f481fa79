// The operations of OnlineDataParser that read JSON: search results, radio batches and banners.
#include "catalogue/parser/OnlineDataParser.h"

#include "catalogue/items/ArtistItems.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/MVItems.h"
#include "catalogue/items/ReplyEntry.h"
#include "catalogue/parser/ReplySyntax.h"
#include "comm/json/ZVCJSON.h"
#include "comm/text/StringHelpers.h"

#include <algorithm>

namespace {

// The unnamed parameter is there to fit SearchList::makeItem; songs make no use of the picture
// base path.
OnlineItemPtr foundSong(const QJsonObject& dict, const QString&)
{
    auto song = std::make_shared<OnlineMediaItemInfo>();
    song->setValueFromDict(dict);
    song->itemInfo->setKmark(0);
    return song;
}

OnlineItemPtr foundSonglist(const QJsonObject& dict, const QString&)
{
    return OnlineSonglistItemInfo::songListInfoFromDict(dict);
}

// Serves the item classes whose setValueFromDict() also takes the picture base path.
template <class Item>
OnlineItemPtr found(const QJsonObject& dict, const QString& picBasePath)
{
    auto item = std::make_shared<Item>();
    item->setValueFromDict(dict, picBasePath);
    return item;
}

// Says, for each kind of search, where its entries are and how to build an item. The second key is
// used when the first is absent from the reply, not when its list is empty: an empty "mvlist"
// gives no videos even beside a filled "abslist".
constexpr struct SearchList {
    OnlineItemType type;
    QStringView key;
    QStringView keyWhenAbsent;
    OnlineItemPtr (*makeItem)(const QJsonObject&, const QString& picBasePath);
} kSearchLists[] = {
    {OnlineItemType::Music, u"abslist", u"abslist", foundSong},
    {OnlineItemType::MV, u"mvlist", u"abslist", found<OnlineMVItemInfo>},
    {OnlineItemType::Songlist, u"abslist", u"abslist", foundSonglist},
    {OnlineItemType::Album, u"albumlist", u"albumlist", found<OnlineAlbumItemInfo>},
    {OnlineItemType::Artist, u"artistlist", u"abslist", found<OnlineArtistItemInfo>},
};

/// Best first: the first code that a song lists decides.
constexpr std::pair<QStringView, AudioQuality> kMediaCodes[] = {
    {u"ALFLAC", AudioQuality::Lossless}, {u"MP3H", AudioQuality::Super},  {u"MP3192", AudioQuality::Super},
    {u"MP3128", AudioQuality::High},     {u"WMA128", AudioQuality::High},
};

// Pairs a banner's source number with the kind of item it opens. A banner with a number not listed
// here is left out.
constexpr std::pair<qint64, OnlineItemType> kBannerSources[] = {
    {1, OnlineItemType::Billboard},
    {4, OnlineItemType::Artist},
    {8, OnlineItemType::Songlist},
    {13, OnlineItemType::Album},
};

/// The dictionaries of a list; anything else in it, or in its place, is left out.
QList<QJsonObject> entriesOf(const QJsonValue& list, qsizetype most = OnlineDataParser::kMostItemsOfASection)
{
    QList<QJsonObject> entries;
    for (const QJsonValue element : list.toArray()) {
        // Counts the entries kept, so elements that are skipped do not use up the limit. Testing
        // before appending makes a limit of 0 give an empty list.
        if (entries.size() == most)
            break;
        if (element.isObject())
            entries.append(element.toObject());
    }
    return entries;
}

QJsonObject withQuotesRestored(QJsonObject dict)
{
    const QString escape = QStringLiteral("&quot"); // the service writes no semicolon
    // Assigning through the reference changes the dictionary itself, which is the function's own
    // copy. Just the top level is mended: nested lists and dictionaries read as an empty text here
    // and stay as they are. A title of "&quotHi&quot" becomes "Hi" in plain quotation marks.
    for (QJsonValueRef value : dict) {
        if (QString text = value.toString(); text.contains(escape))
            value = text.replace(escape, QStringLiteral("\""));
    }
    return dict;
}

AudioQuality qualityOfMediaCodes(const QString& text)
{
    const QStringList codes = text.split(u'|');
    // Walks the table, not the song's codes, so the order within the song does not matter:
    // "MP3128|ALFLAC" gives Lossless. Codes are compared whole, and a song with none of them falls
    // to Smooth.
    for (const auto& [code, quality] : kMediaCodes) {
        if (codes.contains(code))
            return quality;
    }
    return AudioQuality::Smooth;
}

MediaItemPtr radioSong(const zv::ReplyEntry& entry)
{
    MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
    song->persistentId = entry.number("id");
    song->artist = entry.text("artist");
    song->title = entry.text("songname");
    song->chargeStatus = entry.number("paytag");
    song->isDownload = entry.integer("isdownload");
    song->rightRegionCode = entry.text("nationid");
    song->mediaQualityInfo.updateQualityOption(qualityOfMediaCodes(entry.text("mediacode")));
    return song;
}

OnlineItemPtr bannerItem(const zv::ReplyEntry& entry)
{
    for (const auto& [source, type] : kBannerSources) {
        // A missing or unreadable source reads as 0, which is not in the table, so such an entry
        // ends in the null result below.
        if (source != entry.number("source"))
            continue;
        OnlineItemPtr item = OnlineItemInfo::varedTableItemInfoWithType(type);
        item->setPersistentId(entry.number("sourceId"));
        item->setTitle(entry.text("name"));
        item->imageUrl = entry.text("pic2017");
        // The digest is the source number as text, so a song list, source 8, gets "8".
        item->digest = QString::number(source);
        item->setPropertyWithKey("extend", entry.text("extend"));
        return item;
    }
    return nullptr;
}

} // namespace

std::optional<SearchResults> OnlineDataParser::parseSrhJSonToArr(OnlineItemType type, const QByteArray& json,
                                                                 qsizetype most)
{
    const QJsonValue document = zv::readMendedJson(json);
    if (document.isUndefined())
        return std::nullopt;

    // Valid JSON that is not a dictionary, such as "[]", becomes an empty one here. The caller
    // then gets a result with no hits and no items, which is distinct from the failure above.
    const QJsonObject dict = document.toObject();
    const zv::ReplyEntry reply(dict);
    SearchResults results;
    // The count comes under one of three names, and the first that is not zero wins. Zero and
    // absent look alike, so "Hit" of 0 with "total" of 25 gives 25.
    for (const char* key : {"Hit", "HIT", "total"}) {
        if (results.hitCount == 0)
            results.hitCount = reply.integer(key);
    }
    // A type that the table lacks still returns the hit count, but no items.
    if (const auto* list = std::ranges::find(kSearchLists, type, &SearchList::type); list != std::end(kSearchLists)) {
        const QString picBasePath = reply.text("BASEPICPATH");
        const auto entries = entriesOf(dict[dict.contains(list->key) ? list->key : list->keyWhenAbsent], most);
        // Quotes are restored before the item is built, so its fields receive the mended texts.
        // Entries beyond the limit were already dropped and cost nothing here.
        for (const QJsonObject& entry : entries)
            results.items.append(list->makeItem(withQuotesRestored(entry), picBasePath));
    }
    return results;
}

std::optional<RadioSongBatch> OnlineDataParser::parseRadioList(const QByteArray& reply)
{
    const DictReader dict(objectFromDataByZVCJSON(reply));
    // Checked before anything else is read, so a reply without this exact state never passes for
    // an empty batch.
    if (!dict["state"].IsEqualToString("success"))
        return std::nullopt;

    RadioSongBatch batch{.songs = {}, .offset = dict["offset"].LongLongValue(), .fid = dict["fid"].LongLongValue()};
    for (const QJsonObject& entry : entriesOf(dict["lists"].Object()))
        batch.songs.append(radioSong(zv::ReplyEntry(entry)));
    return batch;
}

SectionItemInfo OnlineDataParser::parseDataFromJSON(const QJsonObject& dict)
{
    auto section = SectionItemInfo::sectionItemWithType(SectionType::Banner);
    for (const QJsonObject& entry : entriesOf(dict[u"list"])) {
        // bannerItem() returns null for an unknown source; the test keeps null pointers out of the
        // section.
        if (OnlineItemPtr item = bannerItem(zv::ReplyEntry(entry)))
            section.items.append(std::move(item));
    }
    return section;
}

QString OnlineDataParser::stringByRemovingControlCharacters(const QString& text)
{
    return zv_stringByRemovingControlCharacters(text);
}
