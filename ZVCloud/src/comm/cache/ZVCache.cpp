#include "comm/cache/ZVCache.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/cache/CacheFile.h"
#include "comm/cache/NetSrcDownloadManager.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/request/ReplyLimits.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QFile>

namespace {

constexpr std::chrono::hours kLifetime{6};
/// Leaves room in a file name for the numbers, the extension and a temporary suffix.
constexpr qsizetype kLongestStemBytes = 180;

struct KindName {
    CatalogueKind kind;
    const char* name;
    /// The entries of the request's dictionary that belong to the name.
    std::array<const char*, 3> keys = {};
};

constexpr KindName kKindNames[] = {
    {CatalogueKind::Recommend, "recommend"},
    {CatalogueKind::RecommendNew, "recommend_new"},
    {CatalogueKind::RecommendSections, "recommend_sections"},
    {CatalogueKind::TagList, "tagList", {"format"}},
    {CatalogueKind::TagSonglist, "tag_songlist"},
    {CatalogueKind::MusicLib, "musiclib"},
    {CatalogueKind::SubList, "sub"},
    {CatalogueKind::ArtistMusic, "artM"},
    {CatalogueKind::AlbumMusic, "albM"},
    {CatalogueKind::ArtistAlbums, "al"},
    {CatalogueKind::ArtistMv, "arMV"},
    {CatalogueKind::Radio, "radio"},
    {CatalogueKind::SearchAll, "search_all"},
    {CatalogueKind::SearchTips, "searchTips"},
    {CatalogueKind::Detail, "detail"},
    {CatalogueKind::SongsDetail, "songsdetail"},
    {CatalogueKind::TraverseSonglists, "get_traverse_tjgd"},
    {CatalogueKind::Zone, "zq"},
    {CatalogueKind::MoreSonglist, "more_songlist"},
    {CatalogueKind::MorePersonality, "more_personality"},
    {CatalogueKind::AnchorRadio, "anchor_radio", {"format", "parentId", "sort"}},
};

QString kindName(const ZVCache::Key& key)
{
    const auto* kind = std::ranges::find(kKindNames, key.type, &KindName::kind);
    if (kind == std::end(kKindNames))
        return {};
    QString name = kind->name;
    for (const char* entry : kind->keys) {
        if (const QString value = zv_stringValueForKey(key.reqDict, entry); !value.isEmpty())
            name += '_' + value;
    }
    return name;
}

OnCompleteParam damaged()
{
    return {.error = zv::http::Error{zv::http::kBadResponse, "the reply is damaged"}};
}

/// The "sig=" line followed by the inflated body; empty when the reply is damaged.
QByteArray unpackSigned(const QByteArray& reply)
{
    const QByteArrayView lineEnd = "\r\n";
    const qsizetype headEnd = reply.indexOf(lineEnd);
    if (headEnd < 0 || !NetSrcDownloadManager::getContentFrom(reply, "sig="))
        return {};
    const QByteArray head = reply.first(headEnd + lineEnd.size());
    const QByteArray body =
        NetSrcDownloadManager::uncompressBlock(QByteArrayView(reply).sliced(head.size())).value_or(QByteArray());
    const auto blanks = static_cast<qsizetype>(std::strspn(body.constData(), "\r\n\t "));
    return blanks == body.size() ? QByteArray() : head + body.sliced(blanks);
}

} // namespace

QString ZVCache::cacheFileWithType(const Key& key)
{
    QString name = zv::safeFileName(kindName(key) + '_' + key.digest, kLongestStemBytes);
    name += '_' + QString::number(key.persistentId);
    if (key.start >= 0 && key.count > 0)
        name += QString("_%1_%2").arg(key.start).arg(key.count);
    const QString path = zv::cacheFilePath(name + ".mt");
    qCDebug(zv::trace) << "reply cache" << path;
    return path;
}

bool ZVCache::isExistCacheFile(const Key& key)
{
    const QString path = cacheFileWithType(key);
    const auto age = zv::cacheFileAge(path);
    if (!age)
        return false;
    if (age->count() >= 0 && *age < kLifetime && CAppInfo::IsNetworkReachable())
        return true;
    QFile::remove(path);
    return false;
}

ZVCache ZVCache::createCacheType(DataType dataType, const QString& completePath, Check check)
{
    ZVCache cache;
    cache.dataType_ = dataType;
    cache.completePath_ = completePath;
    cache.check_ = std::move(check);
    return cache;
}

OnCompleteParam ZVCache::downloadComplete(const QByteArray& reply)
{
    switch (dataType_) {
    case DataType::Signed:
        return NetSrcDownloadManager::getContentFrom(reply, "TP=none") ? OnCompleteParam{} : file(unpackSigned(reply));
    case DataType::Picture:
        return {.data = reply};
    case DataType::Lyric:
        return reply.isEmpty() ? OnCompleteParam{} : unpackLyric(reply);
    case DataType::Search:
    case DataType::Plain:
    case DataType::PlainCatalogue:
        break;
    }
    return file(reply);
}

OnCompleteParam ZVCache::unpackLyric(const QByteArray& reply)
{
    const auto [head, body] = parseLrcxHead(reply);
    if (head == LyricHead::Unknown)
        return damaged();
    if (head == LyricHead::None)
        return {};
    lyricType_ = head == LyricHead::LineTimed ? LyricTiming::Line : LyricTiming::Word;
    if (head == LyricHead::List)
        return {};
    const auto text = NetSrcDownloadManager::uncompressToDst(body, zv::limits::kLyric);
    return text ? OnCompleteParam{.data = *text} : damaged();
}

OnCompleteParam ZVCache::file(const QByteArray& content) const
{
    if (content.isEmpty() || (check_ && !check_(content)))
        return damaged();
    // A good reply is worth having even when the disk will not take it.
    return {.data = content, .completePath = zv::writeCacheFile(completePath_, content) ? completePath_ : QString()};
}
