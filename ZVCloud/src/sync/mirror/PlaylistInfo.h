#pragma once

#include "dbmgr/records/CPlayListInfo.h"

#include <QVariant>

#include <memory>
#include <mutex>

using zvsync::PlaylistType;

class PlaylistInfo;
using PlaylistInfoPtr = std::shared_ptr<PlaylistInfo>;

/// The plain description of one list. A synchronisation may change it while the interface reads it, so every
/// operation is safe from any thread and answers with a copy.
class PlaylistInfo {
public:
    PlaylistInfo(PlaylistType type, qint64 playlistId) : PlaylistInfo({}, type, playlistId, 0) {}
    PlaylistInfo(QString title, PlaylistType type, qint64 playlistId, int count);
    virtual ~PlaylistInfo() = default;

    [[nodiscard]] PlaylistType playlistType() const { return type_; }
    [[nodiscard]] qint64 playlistId() const { return id_; }
    [[nodiscard]] int itemCount() const { return read(itemCount_); }
    [[nodiscard]] QString playlistTitle() const { return read(title_); }
    /// The address of the list's own picture; may be empty.
    [[nodiscard]] QString smallIcon() const { return read(smallIcon_); }
    [[nodiscard]] QVariant tempTag() const { return read(tempTag_); }

    // These change this object alone. CPlaylistManager changes the stored list, and this object with it.
    virtual void setPlaylistTitle(const QString& title);
    void setSmallIcon(const QString& icon);
    void setTempTag(const QVariant& tag);

    [[nodiscard]] bool isEqual(const PlaylistInfo& other) const
    {
        return isEqualToPlaylistType(other.type_, other.id_);
    }
    [[nodiscard]] bool isEqualToPlaylistType(PlaylistType type, qint64 id) const { return type_ == type && id_ == id; }

    [[nodiscard]] bool isSystemPlaylist() const { return id_ < kFirstUserListId; }
    [[nodiscard]] bool isOfflineRadioPlaylist() const { return type_ == PlaylistType::OfflineRadio; }
    [[nodiscard]] bool isDownloadPlaylist() const { return type_ == PlaylistType::Download && id_ == kDownloadListId; }
    [[nodiscard]] bool isSyncPlaylist() const { return type_ == PlaylistType::Sync && id_ != 0; }
    [[nodiscard]] bool isIPodPlaylist() const { return type_ == PlaylistType::IPod && id_ != 0; }
    [[nodiscard]] bool isRadioPlaylist() const { return type_ == PlaylistType::Radio; }
    [[nodiscard]] bool isTempPlaylist() const { return type_ == PlaylistType::Temp; }
    [[nodiscard]] bool isMemoryPlaylist() const { return type_ == PlaylistType::Memory; }

    // These are true only while the playlist model holds the list.
    [[nodiscard]] bool isDefaultPlaylist() const { return isHeldAs(PlaylistType::Default); }
    [[nodiscard]] bool isDefaultPCPlaylist() const { return isHeldAs(PlaylistType::PCDefault); }
    [[nodiscard]] bool isFavoritesPlaylist() const { return isHeldAs(PlaylistType::Favorite); }
    [[nodiscard]] bool isRecentPlaylist() const { return isHeldAs(PlaylistType::Recent); }
    [[nodiscard]] bool isCustomPlaylist() const { return isHeldAs(PlaylistType::General); }
    [[nodiscard]] bool isPlaylistDeleteable() const;

    [[nodiscard]] int maxItemCount() const;
    [[nodiscard]] int capacityAvailable() const;

protected:
    /// Taken inside the playlist model's lock, never around it.
    mutable std::recursive_mutex mutex_;
    int itemCount_;

private:
    static constexpr qint64 kFirstUserListId = 1000;
    static constexpr qint64 kDownloadListId = 4;

    [[nodiscard]] bool isHeldAs(PlaylistType type) const;

    template <class T>
    T read(const T& field) const
    {
        const std::scoped_lock lock(mutex_);
        return field;
    }

    const PlaylistType type_;
    const qint64 id_;
    QString title_;
    QString smallIcon_;
    QVariant tempTag_;
};

/// The name of a play mode by its number; empty for any other number.
[[nodiscard]] QString PlayModeName(int mode);
