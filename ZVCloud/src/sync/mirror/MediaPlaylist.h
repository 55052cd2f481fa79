#pragma once

#include "sync/mirror/MediaPlaylistData.h"

#include <QImage>
#include <QPointer>

/// Follows one list and keeps its songs loaded meanwhile. For the main thread.
class MediaPlaylist final : public PlaylistObserver {
public:
    MediaPlaylist() = default;
    ~MediaPlaylist() { setPlaylistData(nullptr); }
    Q_DISABLE_COPY_MOVE(MediaPlaylist)

    void setPlaylistData(MediaPlaylistPtr data);
    [[nodiscard]] const MediaPlaylistPtr& playlistData() const { return data_; }
    [[nodiscard]] bool isAvailable() const { return data_ != nullptr; }

    [[nodiscard]] QString playlistTitle() const { return data_ ? data_->playlistTitle() : QString(); }
    [[nodiscard]] PlaylistType playlistType() const { return data_ ? data_->playlistType() : PlaylistType::None; }
    [[nodiscard]] qint64 playlistId() const { return data_ ? data_->playlistId() : 0; }
    [[nodiscard]] MediaItemList items() const { return data_ ? data_->items() : MediaItemList(); }
    [[nodiscard]] int itemCount() const { return data_ ? data_->itemCount() : 0; }

    QPointer<QObject> delegate;
    int playlistMode = 0;
    /// Forgotten at every change of list.
    std::optional<int> currentSequenceIndex;

private:
    MediaPlaylistPtr data_;
};

/// What a picker needs to show of a list.
struct PlaylistItemInfoForCore {
    QImage image;
    QString title;
    qint64 playListId = 0;
    PlaylistType type = PlaylistType::None;
};
