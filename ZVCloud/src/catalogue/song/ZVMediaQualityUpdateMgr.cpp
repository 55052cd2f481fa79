#include "catalogue/song/ZVMediaQualityUpdateMgr.h"

#include "catalogue/items/ReplyEntry.h"
#include "comm/appinfo/AppQuery.h"
#include "comm/json/ZVCJSON.h"
#include "comm/request/QueryText.h"
#include "comm/request/RequestIdentity.h"
#include "comm/session/ZVHQNHttpManager.h"
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"
#include "platform/Dispatch.h"
#include "platform/ServiceSettings.h"

#include <QJsonDocument>
#include <QMultiHash>

namespace {

/// The new database text of each song that changed.
struct QualityTexts {
    std::vector<qint64> ids;
    QStringList texts;
};

QString formatsAddress()
{
    const RequestIdentity& identity = RequestIdentity::shared();
    return zv::serviceAddress("playlists") +
           zv::formatQuery("pl.svc?op=getmusicformats&uid=%1&sid=%2&type=2&fmt=mobile&client=mc&devid=%3&ver=%4",
                           identity.userId(), identity.sessionId(), GetAppSerialNumber(), GetAppProdTag());
}

QByteArray idsAsJson(const MediaItemList& songs)
{
    QJsonArray ids;
    for (const MediaItemPtr& song : songs)
        ids.append(song->persistentId);
    return QJsonDocument(QJsonObject{{"data", ids}}).toJson(QJsonDocument::Compact);
}

/// One entry of the reply, read apart from the songs, so that the reading can be done away from the main thread.
struct ReadFormats {
    qint64 id = 0;
    MediaQualityInfo::Levels levels;
    QString mvQuality;
};

std::vector<ReadFormats> readFormats(const QJsonArray& formats)
{
    std::vector<ReadFormats> read;
    read.reserve(static_cast<std::size_t>(formats.size()));
    for (const QJsonValue element : formats) {
        const zv::ReplyEntry entry(element.toObject());
        read.push_back(
            {entry.number("id"), MediaQualityInfo::levelsOf(entry.text("formats_mb")), entry.text("mvquality")});
    }
    return read;
}

QualityTexts applyFormats(const std::vector<ReadFormats>& formats, const MediaItemList& songs)
{
    QMultiHash<qint64, MediaItemInfo*> songsById;
    for (const MediaItemPtr& song : songs)
        songsById.insert(song->persistentId, song.get());
    songsById.remove(0); // what an entry without an id reads as

    QualityTexts changed;
    for (const ReadFormats& entry : formats) {
        for (MediaItemInfo* song : songsById.values(entry.id)) {
            MediaQualityInfo& qualities = song->mediaQualityInfo;
            qualities.updateQualityByDic(entry.levels);
            qualities.updateQualityOption(qualities.quality());
            qualities.updateMVQualityByStr(entry.mvQuality);
            changed.ids.push_back(song->persistentId);
            changed.texts.append(qualities.buildMediaQualityOptionDbStr());
        }
    }
    return changed;
}

} // namespace

void ZVMediaQualityUpdateMgr::startUpdateQualityWithMediaItems(const MediaItemList& songs, zv::Callback<bool> done)
{
    if (songs.isEmpty())
        return done(true);

    // The reply of a long list is read in the background; lists read the records on the main thread, so that is where
    // they change.
    constexpr bool kInMainThread = false;
    ZVHQNHttpManager::ex_url_POST(
        formatsAddress(), idsAsJson(songs), kInMainThread, [songs, done](const ZVHTTPURLResponse& response) {
            const DictReader reply(objectFromDataByZVCJSON(response.data()));
            if (!response.success() || !reply["result"].IsEqualToString("ok"))
                return done(false);
            zv::postToMain([songs, done, read = readFormats(reply["musiclist"].ArrayValue())] {
                zv::runInBackground([changed = applyFormats(read, songs), done] {
                    zvsync::ZVDBPlaylistService::GetInstance().UpdateMusicQualities(changed.texts, changed.ids);
                    done(true);
                });
            });
        });
}
