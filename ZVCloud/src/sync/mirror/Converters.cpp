/*
 * Copies songs, lists and radio stations, field by field, between the core library's records and
 * the application's objects. Song kinds pass through one small table in either direction, and
 * durations change between text and number. The functions for whole song lists call those for one
 * song, so a field added there reaches them too, in the same order as the input. Nothing here
 * keeps state, takes a lock or asks the model.
 */
#include "sync/mirror/Converters.h"

#include "comm/text/StringHelpers.h"

using namespace zvsync;

namespace {

/// Every kind that is not named here is SongKind::Online in the core and MediaType::Downloaded in the application.
using KindPair = std::pair<SongKind, MediaType>;
// The first match wins in either direction, so a kind or media type listed twice would no longer
// survive a round trip. The two enums use the word Online differently: SongKind::Synced pairs with
// MediaType::Online, while SongKind::Online becomes Downloaded through the fallback.
constexpr KindPair kKinds[] = {
    {SongKind::Library, MediaType::ITunes},
    {SongKind::WiFi, MediaType::Wifi},
    {SongKind::Synced, MediaType::Online},
};

MediaType mediaTypeOf(SongKind kind)
{
    const auto found = std::ranges::find(kKinds, kind, &KindPair::first);
    return found == std::end(kKinds) ? MediaType::Downloaded : found->second;
}

// A media type outside the table is stored as SongKind::Online and therefore reads back as
// Downloaded.
SongKind kindOf(MediaType type)
{
    const auto found = std::ranges::find(kKinds, type, &KindPair::second);
    return found == std::end(kKinds) ? SongKind::Online : found->first;
}

} // namespace

MediaPlaylistPtr playlistDataFromCoreList(const CPlayListInfo& list)
{
    // The count comes from the list's own record, so itemCount has an answer before any song is
    // read.
    auto data = std::make_shared<MediaPlaylistData>(list.title, list.type, list.id, list.count);
    data->setSmallIcon(list.sicon);
    return data;
}

CPlayListInfo coreListFromPlaylistInfo(const PlaylistInfo& list)
{
    return {.id = list.playlistId(),
            .title = list.playlistTitle(),
            .type = list.playlistType(),
            .sicon = list.smallIcon(),
            .count = list.itemCount()};
}

MediaPlaylistPtr memoryPlaylistData()
{
    // Each call makes a separate object, but the id is 1 every time, so two of them cannot be told
    // apart by id.
    return std::make_shared<MediaPlaylistData>("lirvo-playlist", PlaylistType::Memory, 1, 0);
}

MediaItemPtr mediaItemFromCoreItemBasic(const CMediaItemInfo& song)
{
    MediaItemPtr item = MediaItemInfo::mediaItemInfoWithType(mediaTypeOf(song.type));
    item->cacheID = song.id;
    item->persistentId = song.rid;
    item->source = song.source;
    item->title = song.title;
    item->album = song.album;
    item->artist = song.artist;
    // The core holds the duration as text; a negative number becomes 0.
    item->duration = std::max(0, zv::leadingInt(song.duration));
    item->hasMV = song.has_mv;
    item->mediaQualityInfo.updateMediaQualityOptionByDbStr(song.quality, song.qualityMTM);
    // Without a stored MV quality, the quality information stays as the line above left it.
    if (!song.mv_quality.isEmpty())
        item->mediaQualityInfo.updateMVQualityByStr(song.mv_quality);
    item->setKmark(song.kmark);
    item->libPath = song.libPath;
    item->setUniqueId(song.uniqueId);
    item->pushType = song.pushType;
    item->pushId = song.pushId;
    item->fenzhongTag = song.fenzhongTag;
    return item;
}

MediaItemPtr mediaItemFromCoreItem(const CMediaItemInfo& song)
{
    MediaItemPtr item = mediaItemFromCoreItemBasic(song);
    item->chargeStatus = song.charge_status;
    item->isencrypt = song.isencrypt;
    item->ischeck = song.ischeck;
    item->fpay = song.fpay;
    item->rightRegionCode = song.rregionCode;
    item->dbSerial = song.serial;
    return item;
}

CMediaItemInfo coreItemFromMediaItem(const MediaItemInfo& item)
{
    // Designated initialisers must follow the order in which the struct declares its fields. A
    // field left out is no error and takes its default.
    return {.id = item.cacheID,
            .rid = item.persistentId,
            .type = kindOf(item.type),
            .source = item.source,
            .title = item.title,
            .album = item.album,
            .artist = item.artist,
            .duration = QString::number(item.duration),
            .serial = item.dbSerial,
            .has_mv = item.hasMV,
            .mv_quality = item.mediaQualityInfo.mvQualityStr(),
            .quality = item.mediaQualityInfo.buildMediaQualityOptionDbStr(),
            .charge_status = item.chargeStatus,
            .isdownload = item.isDownload,
            .isencrypt = item.isencrypt,
            .ischeck = item.ischeck,
            .fpay = item.fpay,
            .rregionCode = item.rightRegionCode,
            .libPath = item.libPath,
            .uniqueId = item.uniqueId(),
            .pushType = item.pushType,
            .pushId = item.pushId,
            .kmark = int(item.kmark()),
            .fenzhongTag = item.fenzhongTag};
}

MediaItemList mediaItemsFromCoreList(const Songs& songs)
{
    MediaItemList items;
    items.reserve(std::ssize(songs));
    std::ranges::transform(songs, std::back_inserter(items), mediaItemFromCoreItem);
    return items;
}

Songs coreListFromMediaItems(const MediaItemList& items)
{
    Songs songs;
    // The vector counts in size_t and QList in a signed type, hence the cast here and std::ssize
    // in the reverse. No entry may be null, since each one is dereferenced.
    songs.reserve(size_t(items.size()));
    for (const MediaItemPtr& item : items)
        songs.push_back(coreItemFromMediaItem(*item));
    return songs;
}

Songs coreListFromMediaItemsNumbered(const MediaItemList& items)
{
    // The serial copied from each item's dbSerial is overwritten: three songs get 0, 1 and 2,
    // whatever they carried before.
    Songs songs = coreListFromMediaItems(items);
    for (int position = 0; CMediaItemInfo & song : songs)
        song.serial = position++;
    return songs;
}

RadioItemPtr radioItemFromCoreRadio(const CRadioItemInfo& station)
{
    auto item = std::make_shared<OnlineRadioItemInfoEx>();
    item->radioId = int(station.rid);
    item->setTitle(station.title);
    item->desc = station.desc;
    item->imageUrl = station.img;
    item->listenCnt = station.count;
    item->digest = station.digest;
    return item;
}

CRadioItemInfo coreRadioFromRadioItem(const OnlineRadioItemInfoEx& item)
{
    return {.rid = item.radioId,
            .title = item.title(),
            .desc = item.desc,
            .img = item.imageUrl,
            .count = item.listenCnt,
            .digest = item.digest};
}

CRadioItemInfo coreRadioFromOnlineRadio(const OnlineRadioItemInfo& item)
{
    // This source supplies no description or digest, so both keep their defaults.
    return {.rid = item.radioId, .title = item.radioName, .img = item.imageUrl, .count = item.listenerCount};
}

Stations coreRadioListFromRadioItems(const QList<std::shared_ptr<OnlineRadioItemInfo>>& items)
{
    // As with songs, a null entry is not allowed.
    Stations stations;
    for (const auto& item : items)
        stations.push_back(coreRadioFromOnlineRadio(*item));
    return stations;
}
