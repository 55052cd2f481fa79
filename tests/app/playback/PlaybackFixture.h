#pragma once

#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "platform/Notifications.h"
#include "tests/support/Desktop.h"
#include "tests/support/DevService.h"
#include "tests/support/Speakers.h"
#include "tests/support/Tunes.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace test {

inline ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

inline ZVPlayList& queue()
{
    return ZVPlayList::sharedZVPlayList();
}

/// A song of the service, or of the listener's own library when it has a file.
inline OnlineMediaItemPtr song(qint64 id, const QString& file = {})
{
    auto record = MediaItemInfo::mediaItemInfoWithType(file.isEmpty() ? MediaType::Online : MediaType::ITunes);
    record->persistentId = id;
    record->title = QStringLiteral("歌%1").arg(id);
    record->artist = "歌手";
    record->album = QStringLiteral("专辑%1").arg(id);
    record->source = file;
    return OnlineMediaItemInfo::onlineMediaItemWithMediaItem(record);
}

inline qint64 currentId()
{
    const OnlineMediaItemPtr current = queue().currentMediaItem();
    return current ? current->persistentId() : -1;
}

/// The objects of the notifications of one name, in order.
class Posted : public QObject, public QVariantList {
public:
    explicit Posted(const QString& name)
    {
        zv::notifications::observe(name, this, [this](const zv::Notification& posted) { append(posted.object); });
    }
};

/// The player with the development service, a sound server and a bus.
class PlaybackFixture : public testing::Test {
protected:
    /// Fills the queue with songs 1, 2, ... of the listener's library; song n sounds at n × 1000 Hz.
    void queueFiles(int count)
    {
        OnlineMediaItemList songs;
        for (int id = 1; id <= count; ++id)
            songs.append(song(id, tunes.make(QString::number(id) + ".flac", id * 1000)));
        queue().setListArrayWithArray(songs);
    }

    /// Has the service answer the matching address requests with a new tune.
    void offerTune(const QString& match, const QString& name, int pitch)
    {
        tunes.make(name, pitch);
        service.addFault({.match = match, .kind = Fault::Kind::Reply, .body = "url=" + tunes.url(name).toUtf8()});
    }

    Tunes tunes;
    DevService service;
    Desktop desktop{{.bus = true, .sound = true}};
    Speakers speakers;
};

} // namespace test
