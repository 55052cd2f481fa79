#include "catalogue/source/OnlineDataSource.h"

#include "catalogue/parser/ReplySyntax.h"
#include "catalogue/pictures/ZVPictureRequestClient.h"
#include "catalogue/requests/CatalogueRequests.h"
#include "catalogue/requests/PlayAddress.h"
#include "comm/service/ZVAnchorRadioRequest.h"
#include "comm/service/ZVLyricRequestClient.h"
#include "comm/service/ZVMusicLibraryRequest.h"
#include "comm/statistics/LogManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/image/WholePicture.h"

#include <QFileInfo>

namespace {

using Completion = OnlineDataSource::Completion;
using DataType = ZVCache::DataType;

template <class Request, class... Arguments>
void send(Arguments&&... arguments)
{
    std::make_shared<Request>(std::forward<Arguments>(arguments)...)->sendRequest();
}

/// False when no fresh reply is cached, and the service has to be asked.
bool answerFromCache(const ZVCache::Key& key, const Completion& completion)
{
    if (!ZVCache::isExistCacheFile(key))
        return false;
    const QString path = ZVCache::cacheFileWithType(key);
    completion(
        {.data = zv::readFile(path).value_or(QByteArray()), .completePath = path, .persistentId = key.persistentId});
    return true;
}

ZVCache cacheFor(const ZVCache::Key& key, DataType form)
{
    // A signed reply's framing already shows whether it is whole.
    return ZVCache::createCacheType(form, ZVCache::cacheFileWithType(key),
                                    form == DataType::Signed ? ZVCache::Check() : zv::isWholeDocument);
}

bool answerWithFile(const QString& path, const Completion& completion)
{
    if (!QFileInfo(path).isFile())
        return false;
    completion({.data = path.toUtf8()});
    return true;
}

DataType replyFormOf(CatalogueKind kind)
{
    using enum CatalogueKind;
    const bool plain = kind == RecommendSections || kind == TagList || kind == TagSonglist || kind == MorePersonality;
    return plain ? DataType::PlainCatalogue : DataType::Signed;
}

MusicLibReqPara requestFor(const MusicLibLoadPara& load)
{
    return {.type = load.type,
            .persistentId = load.persistentId,
            .digest = load.digest,
            .libPath = load.libPath,
            .kset = load.kset,
            .start = load.start,
            .count = load.count,
            .reqDict = load.reqDict,
            .sTime = load.sTime};
}

/// The service counts the views of its front pages, and does not see those that the cache answers.
void reportCachedPage(const MusicLibLoadPara& load)
{
    const bool recommendation = load.type == CatalogueKind::Recommend || load.type == CatalogueKind::RecommendNew;
    if (!recommendation && load.type != CatalogueKind::MusicLib)
        return;
    const QString text =
        QStringLiteral("|H:-1|DURATION:%1|CANCEL:no|REH:-1|RESUBERR:-1|REDURATION:-1|TID:%2|DIG:%3|RTP:%4|TA:")
            .arg(QString::number(zv::Clock::secondsSinceEpoch() - load.sTime),
                 QString::number(static_cast<quint64>(load.persistentId)), load.digest,
                 QString::number(static_cast<int>(load.type)));
    constexpr bool kRealtime = true;
    LogManager::GetInstance().Log({}, recommendation ? StatisticsAct::RecommPage : StatisticsAct::ListPage,
                                  SubError::kPageLoaded, kRealtime, {}, {}, text);
}

QString detailDigest(DetailedType type)
{
    static const QStringList kDigests{{}, "Album", "Artist", "Songlist"};
    return kDigests.value(static_cast<int>(type));
}

QString lineTimedPath(const QString& path)
{
    const QFileInfo file(path);
    return file.path() + u'/' + file.completeBaseName() + ".lrc";
}

} // namespace

void OnlineDataSource::loadMusicLibWithPara(const MusicLibLoadPara& para, Completion completion)
{
    const ZVCache::Key key{para.type, para.reqDict, para.digest, para.persistentId, para.start, para.count};
    if (para.forced)
        QFile::remove(ZVCache::cacheFileWithType(key));
    if (!answerFromCache(key, completion))
        send<ZVMusicLibraryRequest>(std::move(completion), requestFor(para), cacheFor(key, replyFormOf(para.type)));
    else if (completion)
        reportCachedPage(para);
}

void OnlineDataSource::getRecDayMusicPara(const MusicLibLoadPara& para, Completion completion)
{
    send<ZVMusicLibraryRequest>(std::move(completion), requestFor(para));
}

void OnlineDataSource::getDetailedInfoPara(const DetailedInfoReq& para, Completion completion)
{
    const ZVCache::Key key{
        .type = CatalogueKind::Detail, .digest = detailDigest(para.detailedType), .persistentId = para.persistentId};
    if (!answerFromCache(key, completion))
        send<ZVDetailedInfoRequest>(std::move(completion), para, cacheFor(key, DataType::Plain));
}

void OnlineDataSource::getAnchorRadioMusicPara(const AnchorRadioReq& para, Completion completion)
{
    const ZVCache::Key key{CatalogueKind::AnchorRadio, para.reqDict, {}, para.persistentId, para.pn, para.rn};
    if (!answerFromCache(key, completion))
        send<ZVAnchorRadioRequest>(std::move(completion), para, cacheFor(key, DataType::Plain));
}

void OnlineDataSource::loadNewSearchDataWithPara(const SearchLoadPara& para, Completion completion, qint64 persistentId,
                                                 bool requestSingleResult)
{
    const ZVCache::Key key{.type = CatalogueKind::SearchAll, .digest = para.keyword, .persistentId = persistentId};
    if (answerFromCache(key, completion))
        return;
    const auto request =
        std::make_shared<SearchRequestClient>(std::move(completion), para, cacheFor(key, DataType::Search));
    request->countPerPage = requestSingleResult ? 1 : kSearchPageRows;
    request->sendRequest();
}

void OnlineDataSource::loadSearchTipsWithKeyword(const SearchTipsReqPara& para, Completion completion)
{
    send<ZVSearchTipsRequestClient>(std::move(completion), para);
}

void OnlineDataSource::requestRadio(const RadioRequestParameter& para, Completion completion)
{
    send<ZVRadioRequest>(std::move(completion), para);
}

void OnlineDataSource::requestLrc(const LrcOrPicLoadReq& para, Completion completion)
{
    if (!answerWithFile(para.path, completion) && !answerWithFile(lineTimedPath(para.path), completion))
        send<ZVLyricRequestClient>(std::move(completion), para);
}

void OnlineDataSource::requestPictureWithArtist(const LrcOrPicLoadReq& para, Completion completion)
{
    // One that an earlier start set aside, as its decode ran out of time, is fetched again.
    if (!zv::hasStoredPicture(para.path) || !answerWithFile(para.path, completion))
        send<ZVPictureRequestClient>(std::move(completion), para);
}

void OnlineDataSource::getOnlineItemDownloadUrl(const OnlineItemInfo& item, SongRequestType, AudioQuality musicQuality,
                                                AddressCompletion completion)
{
    if (item.itemType == OnlineItemType::Music || item.itemType == OnlineItemType::Radio)
        getRealMusicResourceURL(item.persistentId(), musicQuality, std::move(completion));
}
