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

QualityTexts applyFormats(const QJsonArray& formats, const MediaItemList& songs)
{
    QMultiHash<qint64, MediaItemInfo*> songsById;
    for (const MediaItemPtr& song : songs)
        songsById.insert(song->persistentId, song.get());
    songsById.remove(0); // what an entry without an id reads as

    QualityTexts changed;
    for (const QJsonValue element : formats) {
        const zv::ReplyEntry entry(element.toObject());
        for (MediaItemInfo* song : songsById.values(entry.number("id"))) {
            MediaQualityInfo& qualities = song->mediaQualityInfo;
            qualities.updateQualityByCStr(entry.text("formats_mb"));
            qualities.updateQualityOption(qualities.quality());
            qualities.updateMVQualityByStr(entry.text("mvquality"));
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

    // Lists read the records on the main thread, so that is where they change.
    constexpr bool kInMainThread = true;
    ZVHQNHttpManager::ex_url_POST(
        formatsAddress(), idsAsJson(songs), kInMainThread, [songs, done](const ZVHTTPURLResponse& response) {
            const DictReader reply(objectFromDataByZVCJSON(response.data()));
            if (!response.success() || !reply["result"].IsEqualToString("ok"))
                return done(false);
            zv::runInBackground([changed = applyFormats(reply["musiclist"].ArrayValue(), songs), done] {
                zvsync::ZVDBPlaylistService::GetInstance().UpdateMusicQualities(changed.texts, changed.ids);
                done(true);
            });
        });
}
