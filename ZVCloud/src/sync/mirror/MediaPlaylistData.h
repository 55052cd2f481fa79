#pragma once

#include "catalogue/song/MediaItemInfo.h"
#include "sync/mirror/PlaylistInfo.h"

#include <optional>

class MediaPlaylistData;
using MediaPlaylistPtr = std::shared_ptr<MediaPlaylistData>;
using MediaPlaylistList = QList<MediaPlaylistPtr>;

/// Hears the changes of one list, on the thread that made them and under its lock. The interface observes the
/// notifications of sync/PlaylistNotifications.h instead.
class PlaylistObserver {
public:
    virtual void playlistItemsInserted(MediaPlaylistData&, int /*index*/, int /*count*/) {}
    virtual void playlistItemsRemoved(MediaPlaylistData&, int /*index*/, int /*count*/) {}
    virtual void playlistDidRenamed(MediaPlaylistData&) {}
    virtual void FiltrateSameItems(const MediaItemList&) {}

protected:
    ~PlaylistObserver() = default;
};

/// A list as the interface sees it, with its songs while somebody has loaded them. CPlaylistManager keeps one current
/// for each list of the user. Safe from any thread; the song records themselves belong to the main thread.
class MediaPlaylistData : public PlaylistInfo {
public:
    using PlaylistInfo::PlaylistInfo;
    /// A list that is loaded from the start.
    MediaPlaylistData(QString title, PlaylistType type, qint64 playlistId, const MediaItemList& items);

    /// The mirror's object for this list; null unless the model holds it with this type.
    [[nodiscard]] static MediaPlaylistPtr playlistWithType(PlaylistType type, qint64 playlistId);
    [[nodiscard]] static MediaPlaylistPtr defaultPlaylistData();

    // Lists that are never stored. Their ids do not meet the model's.
    static MediaPlaylistPtr radioPlaylistDataWithTitle(QString title, const MediaItemList& items, const QVariant& tag);
    static MediaPlaylistPtr offlineRadioPlaylistDataWithTitle(QString title, const MediaItemList& items,
                                                              const QVariant& tag);
    static MediaPlaylistPtr tempPlaylistDataWithTitle(QString title, const MediaItemList& items, const QVariant& tag);

    [[nodiscard]] bool isLoaded() const;
    /// Loads the songs if need be and counts one more use of them. Answers `itemCount`.
    int loadContents();
    /// Takes these songs, as one use.
    int loadContents(const MediaItemList& items);
    /// The last release drops the songs.
    void releaseContents();

    /// Empty while the list is not loaded; so are the answers of the next three.
    [[nodiscard]] MediaItemList items() const;
    [[nodiscard]] MediaItemPtr itemAtIndex(int index) const;
    [[nodiscard]] std::optional<int> findMediaItem(const MediaItemInfo& song) const;
    [[nodiscard]] std::optional<int> findMediaItemWithRid(qint64 rid, MediaType mediaType) const;

    /// The observer must be removed before it dies.
    void addObserver(PlaylistObserver* observer);
    void removeObserver(PlaylistObserver* observer);
    void FiltrateSameItems(const MediaItemList& items);

    // These change this object alone; while it is not loaded, only its count. Insertions answer their position.
    void setPlaylistTitle(const QString& title) override;
    int insertItems(const MediaItemList& items, int index);
    int insertItem(const MediaItemPtr& item, int index) { return insertItems({item}, index); }
    int addItems(const MediaItemList& items);
    int addItem(const MediaItemPtr& item) { return addItems({item}); }
    bool removeItemAtIndex(int index, int count = 1);
    void removeAllItems();
    /// `removeAllItems` and `addItems` as one step, so that no reader sees the list empty. Answers the old count.
    int replaceItems(const MediaItemList& items);

private:
    template <class Test>
    std::optional<int> find(Test matches) const;

    std::optional<MediaItemList> items_;
    int contentRef_ = 0;
    /// Makes the model keep its own copy of the songs, so that its positions stay those of `items_`.
    std::shared_ptr<const void> modelSongs_;
    /// Those that are a MediaPlaylist come first.
    QList<PlaylistObserver*> observers_;
};
