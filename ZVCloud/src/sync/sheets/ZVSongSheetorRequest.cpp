#include "sync/sheets/ZVSongSheetorRequest.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/QueryCipher.h"
#include "comm/cipher/ReplyKey.h"
#include "comm/coding/Base64.h"
#include "comm/coding/Gb18030.h"
#include "comm/json/DictionaryGetters.h"
#include "comm/json/JsonWriter.h"
#include "comm/json/ZVCJSON.h"
#include "comm/request/QueryText.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"
#include "sync/cloud/CSyncManager.h"
#include "sync/sheets/JpegTiff.h"

namespace {

constexpr int kCoverQuality = 90;
constexpr int kUploadDone = 200;

template <class... Values>
QString address(const QString& role, const QString& format, const Values&... values)
{
    return zv::serviceAddress(role) + zv::formatQuery(format, values...);
}

ZVNetRequestControlParas posting(QByteArray body)
{
    return {.method = HttpMethodType::Post, .body = std::move(body)};
}

QString jsonText(const QJsonObject& dictionary)
{
    return zvs_jsonStringWithPrettyPrint(dictionary, false);
}

QJsonObject dictionaryOf(const JsonDictionaryReply& reply)
{
    return reply.isUsable() ? *reply.json : QJsonObject();
}

/// For the replies that come in GB18030.
QJsonObject dictionaryOf(const CallbackParaWithData& reply)
{
    const auto text = reply.isUsable() ? GB18030String(reply.completeParam.data) : std::nullopt;
    return text ? objectFromStringByZVCJSON(*text).toObject() : QJsonObject();
}

/// A completion that gives `block` what `read` finds in a reply whose result is "ok", and else the empty answer.
template <class Reply = JsonDictionaryReply, class Answer, class Read>
zv::Callback<Reply> whenOk(const zv::Callback<Answer>& block, Read read)
{
    return {block.owner(), [block, read](const Reply& reply) {
                const QJsonObject dictionary = dictionaryOf(reply);
                block.callNow(dictionary["result"] == "ok" ? Answer(read(dictionary)) : Answer());
            }};
}

template <class Entry>
QList<Entry> parseList(const QJsonArray& values, std::optional<Entry> (*parse)(const QJsonValue&))
{
    QList<Entry> entries;
    for (const QJsonValueConstRef value : values) {
        if (auto entry = parse(value))
            entries.append(std::move(*entry));
    }
    return entries;
}

template <class Entry>
auto pageReader(const char* key, std::optional<Entry> (*parse)(const QJsonValue&))
{
    return [=](const QJsonObject& reply) {
        return SheetPage<Entry>{longLongValueForKey(reply, "total"), parseList(arrayForKey(reply, key), parse)};
    };
}

std::optional<qint64> serverIdOf(qint64 playlistId)
{
    const auto list = zvsync::CSynPlaylistManager::Instance().FindPlaylist(playlistId);
    return list && list->pid > 0 ? std::optional(list->pid) : std::nullopt;
}

} // namespace

/// Answers at the next end of a synchronisation, unless it has died by then.
class ZVSongSheetorRequest::CSheetorObserverSync final : public QObject, private zvsync::CObserverSync {
public:
    CSheetorObserverSync(qint64 playlistId, Block<qint64> block) : playlistId_(playlistId), block_(std::move(block))
    {
        const auto lock = zvsync::CSynPlaylistManager::Instance().Lock();
        auto& engine = zvsync::CSyncManager::Instance();
        engine.AddObserver(this);
        engine.StartSync();
        if (engine.GetSyncState() != zvsync::SyncState::Syncing)
            answer();
    }

    ~CSheetorObserverSync() override
    {
        if (auto* engine = zv::sharedIfCreated<zvsync::CSyncManager>())
            engine->RemoveObserver(this);
    }

private:
    void OnSyncEnd(zvsync::SyncCode, const QString&) override { answer(); }

    void answer()
    {
        zv::postToMain(this, [block = std::exchange(block_, {}), id = serverIdOf(playlistId_)] { block.callNow(id); });
    }

    const qint64 playlistId_;
    Block<qint64> block_;
};

ZVSongSheetorRequest::ZVSongSheetorRequest(qint64 userId, qint64 sessionId) : userId_(userId), sessionId_(sessionId) {}

ZVSongSheetorRequest::~ZVSongSheetorRequest() = default;

void ZVSongSheetorRequest::sheetor_getPSNumByUid(const Block<SheetCounts>& block)
{
    const auto read = [](const QJsonObject& reply) {
        return SheetCounts{longLongValueForKey(reply, "playnum"), longLongValueForKey(reply, "sharenum")};
    };
    startRequestSpecialUrl(address("playlists", "pl.svc?op=getpsnumbyuid&uid=%1", userId_), {},
                           whenOk<CallbackParaWithData>(block, read));
}

void ZVSongSheetorRequest::sheetor_getCreateSheets(const Block<SheetPage<ZVSongSheetInfo>>& block)
{
    startRequestSpecialUrl(
        address("playlists", "pl.svc?op=getlistbyuid&uid=%1", userId_), {},
        whenOk<CallbackParaWithData>(block, pageReader("plist", ZVSongSheetInfo::parseFromCreateDictionary)));
}

void ZVSongSheetorRequest::sheetor_getCollectSheetsFromOffset(qint64 offset, qint64 count,
                                                              const Block<SheetPage<ZVSongSheetInfo>>& block)
{
    startRequestSpecialUrlJsonDictionary(
        address("social", "qz.s?uid=%1&type=get_like_sl&count=%2&start=%3", userId_, count, offset), {},
        whenOk(block, pageReader("data", ZVSongSheetInfo::parseFromDictionary)));
}

void ZVSongSheetorRequest::sheetor_getWhoCollectSheet(qint64 sheetId, qint64 offset, qint64 count,
                                                      const Block<SheetPage<ZVSongSheetUser>>& block)
{
    startRequestSpecialUrlJsonDictionary(
        address("social", "qz.s?sid=%1&type=get_like_sl_uids&count=%2&start=%3", sheetId, count, offset), {},
        whenOk(block, pageReader("data", ZVSongSheetUser::parseFromDictionary)));
}

void ZVSongSheetorRequest::sheetor_collectSheet(qint64 sheetId, bool collect, const zv::Callback<bool>& block)
{
    const QString url = address("playlists", "pl.svc?op=like&uid=%1&sid=%2&act=%3&sourceid=%4&type=PLAYLIST", userId_,
                                sessionId_, QString(collect ? "add" : "delete"), sheetId);
    const auto read = [collect](const QJsonObject& reply) {
        return reply["opret"] == "ok" || reply["opret"] == (collect ? "collected" : "notcollected");
    };
    startRequestSpecialUrlJsonDictionary(url, {}, whenOk(block, read));
}

void ZVSongSheetorRequest::sheetor_creatOrEditSheet(const ZVSongSheetInfo& sheet, bool create,
                                                    const zv::Callback<bool>& block)
{
    QStringList tagIds;
    for (const ZVSongSheetTag& tag : sheet.taglist)
        tagIds.append(QString::number(tag.id));
    const QJsonObject details{{"uname", sheet.name},
                              {"ispub", true},
                              {"tag", tagIds.join(',')},
                              {"pic", sheet.smallIconUrl},
                              {"info", sheet.desc}};
    const QString url = address("playlists", "pl.svc?op=updatelistinfo&uid=%1&sid=%2&pid=%3&istagid=1", userId_,
                                sessionId_, create ? 0 : sheet.id);
    startRequestSpecialUrlJsonDictionary(url, posting(QX_AllowLossyConversion_GB18030EncodeData(jsonText(details))),
                                         whenOk(block, [](const QJsonObject&) { return true; }));
}

void ZVSongSheetorRequest::sheetor_uploadSheetIcon(const QImage& image, const Block<QString>& block)
{
    const QByteArray replyKey = MakeSessionIdString();
    const QJsonObject sender{{"uid", QString::number(userId_)},
                             {"sid", QString::number(sessionId_)},
                             {"sx", QString::fromLatin1(replyKey)},
                             {"from", "iphone"},
                             {"dev_name", "iphone"},
                             {"dev_id", GetAppSerialNumber()},
                             {"params:", QJsonObject()}};
    const auto query = DesEncryptToBase64(zv::serviceKey("upload"), jsonText(sender).toUtf8());
    const QByteArray picture = zv::jpegTiff(image, kCoverQuality);
    if (!query || picture.isEmpty())
        return block(std::nullopt);

    const auto read = [block, replyKey](const JsonDictionaryReply& reply) {
        const QJsonObject answer = dictionaryOf(reply);
        const QByteArray url =
            DesDecryptFromBase64(replyKey, stringValueForKey(answer, "data").toLatin1()).value_or("");
        const bool done = intValueForKey(answer, "status") == kUploadDone && !url.isEmpty();
        block.callNow(done ? std::optional(QString::fromUtf8(url)) : std::nullopt);
    };
    startRequestSpecialUrlJsonDictionary(address("web", "api/upload/playlistPic?f=ip&appkey=%1&q=%2",
                                                 QString(zv::serviceKey("uploadApplication")), zv::Escaped{*query}),
                                         posting(jsonText({{"params", Base64StringFromBytes(picture)}}).toUtf8()),
                                         {block.owner(), read});
}

void ZVSongSheetorRequest::sheetor_getSheetIdByCloudSync(qint64 playlistId, const Block<qint64>& block)
{
    cloudSyncObserver_.reset();
    if (const auto id = serverIdOf(playlistId))
        block(id);
    else
        cloudSyncObserver_ = std::make_unique<CSheetorObserverSync>(playlistId, block);
}

void ZVSongSheetorRequest::sheetor_sendLogWithSheetId(qint64 sheetId, int logType)
{
    zv::http::fetch({.url = address("playlists", "pl.svc?op=addpsnum&pid=%1&flag=%2", sheetId, logType)}, {});
    ZVSongSheetorObserves::shareIns().notifyObserversForType(ZVSongSheetorObserves::kSheetLogged,
                                                             QVariantMap{{"id", sheetId}});
}

void ZVSongSheetorRequest::cancelRequest()
{
    cloudSyncObserver_.reset();
    ZVNetRequestBase::cancelRequest();
}

void ZVSongSheetorTagListRequest::sheetor_requestTagList(
    const ZVSongSheetorRequest::Block<QList<ZVSongSheetTag>>& block)
{
    const auto read = [block](const JsonDictionaryReply& reply) {
        const auto tags = parseList(arrayForKey(dictionaryOf(reply), "fl"), ZVSongSheetTag::parseFromDictionary);
        block.callNow(reply.success ? std::optional(tags) : std::nullopt);
    };
    setUrlCacheRule(ZVUrlCacheRule{.firstTryLoadCache = true, .cacheFileExpireTime = std::chrono::hours(1)});
    startRequestSpecialUrlJsonDictionary(zv::serviceAddress("mobile") + "er.s?type=get_slbq_list", {},
                                         {block.owner(), read});
}
