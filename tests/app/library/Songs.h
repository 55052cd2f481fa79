/*
 * Gives the library tests short ways to reach the data manager, build online songs and compare
 * lists by id.
 */
#pragma once

#include "app/library/ZVDataManager.h"

namespace test {

inline ZVDataManager& lists()
{
    return ZVDataManager::dataManager();
}

/// A song of the service.
inline OnlineMediaItemPtr onlineSong(qint64 id, const QString& title = {}, const QString& artist = "歌手")
{
    auto record = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
    record->persistentId = id;
    // A title derived from the id keeps untitled songs apart: id 7 becomes 歌7.
    record->title = title.isEmpty() ? QStringLiteral("歌%1").arg(id) : title;
    record->artist = artist;
    // Each call wraps a new record, so two songs with one id share no data.
    return OnlineMediaItemInfo::onlineMediaItemWithMediaItem(record);
}

inline QList<qint64> idsOf(const OnlineMediaItemList& songs)
{
    QList<qint64> ids;
    for (const OnlineMediaItemPtr& song : songs)
        ids.append(song->persistentId());
    return ids;
}

} // namespace test
