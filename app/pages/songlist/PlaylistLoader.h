#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Latest.h"

#include <QObject>

/// Reads the songs of one of the listener's playlists, and brings their paid-music flags and their qualities up to
/// date. Whatever the service does, a load ends with the songs: at worst they keep what was cached about them.
class PlaylistLoader : public QObject {
    Q_OBJECT

public:
    explicit PlaylistLoader(qint64 playlistId) : playlistId_(playlistId) {}

    /// Drops any load that is under way.
    void load();

Q_SIGNALS:
    /// The list has been read. The song is null when the list is empty.
    void firstSongKnown(const MediaItemPtr& song);
    void loaded(const OnlineMediaItemList& songs);

private:
    void refreshMusicFeeFlag(const OnlineMediaItemList& songs, const QList<qint64>& ids);
    void refreshMediaQualityInfo(const OnlineMediaItemList& songs);

    const qint64 playlistId_;
    zv::Latest loads_;
};
