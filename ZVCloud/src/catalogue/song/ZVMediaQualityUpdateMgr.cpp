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

#include <QHash>
#include <QJsonDocument>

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
    std::vector<qint64> ids;
    ids.reserve(static_cast<std::size_t>(songs.size()));
    for (const MediaItemPtr& song : songs)
        ids.push_back(song->persistentId);
    return "{\"data\":[" + QByteArray::fromStdString(zv::joinNumbers(ids)) + "]}";
}

/// The qualities that one entry of the reply gives a song. They replace all that the song had but its overdue mark, so
/// they are worked out away from the main thread, and the records then only take them.
struct ReadFormats {
    MediaQualityInfo qualities;
    QString text; ///< as the database keeps them
};

/// By song id. An id that the reply names twice takes its last entry, as it would if each were applied in turn.
QHash<qint64, ReadFormats> readFormats(const QJsonArray& formats)
{
    QHash<qint64, ReadFormats> read;
    read.reserve(formats.size());
    for (const QJsonValue element : formats) {
        const zv::ReplyEntry entry(element.toObject());
        MediaQualityInfo qualities;
        qualities.updateQualityByDic(MediaQualityInfo::levelsOf(entry.text("formats_mb")));
        qualities.updateQualityOption(qualities.quality());
        qualities.updateMVQualityByStr(entry.text("mvquality"));
        QString text = qualities.buildMediaQualityOptionDbStr();
        read.insert(entry.number("id"), {std::move(qualities), std::move(text)});
    }
    read.remove(0); // what an entry without an id reads as
    return read;
}

QualityTexts applyFormats(const QHash<qint64, ReadFormats>& formats, const MediaItemList& songs)
{
    QualityTexts changed;
    for (const MediaItemPtr& song : songs) {
        const auto entry = formats.constFind(song->persistentId);
        if (entry == formats.cend())
            continue;
        MediaQualityInfo& qualities = song->mediaQualityInfo;
        const bool overdue = qualities.dbOverDue;
        qualities = entry->qualities;
        qualities.dbOverDue = overdue;
        changed.ids.push_back(song->persistentId);
        changed.texts.append(entry->text);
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
