/*
 * Holds a list's songs while somebody uses them and tells observers about changes. loadContents
 * reads the songs from the model and counts a use; releaseContents takes a use back. An edit
 * adjusts the count, then the songs if they are loaded, and calls the observers, all under mutex_.
 * Several edits are built from others that lock again, so mutex_ has to be recursive.
 */
#include "sync/mirror/MediaPlaylistData.h"

#include "sync/mirror/CPlaylistManager.h"
#include "sync/mirror/Converters.h"
#include "sync/mirror/MediaPlaylist.h"
#include "sync/model/CSynPlaylistManager.h"

namespace {

MediaPlaylistPtr unstoredList(PlaylistType type, QString title, const MediaItemList& items, const QVariant& tag)
{
    // Ids count up from 2147483648, and the atomic counter keeps them distinct across threads. The
    // cast comes before the shift because 1 << 31 does not fit a positive int.
    static std::atomic<qint64> nextId = qint64(1) << 31;
    auto list = std::make_shared<MediaPlaylistData>(std::move(title), type, nextId++, items);
    list->setTempTag(tag);
    return list;
}

bool isMediaPlaylist(const PlaylistObserver* observer)
{
    return dynamic_cast<const MediaPlaylist*>(observer) != nullptr;
}

} // namespace

// The songs are present but contentRef_ is still 0. The first loadContents makes it 1, and the
// matching release drops them.
MediaPlaylistData::MediaPlaylistData(QString title, PlaylistType type, qint64 playlistId, const MediaItemList& items)
    : PlaylistInfo(std::move(title), type, playlistId, int(items.size())), items_(items)
{}

MediaPlaylistPtr MediaPlaylistData::playlistWithType(PlaylistType type, qint64 playlistId)
{
    const MediaPlaylistPtr list = CPlaylistManager::Instance().PlaylistWithId(playlistId);
    return list && list->playlistType() == type ? list : nullptr;
}

MediaPlaylistPtr MediaPlaylistData::defaultPlaylistData()
{
    // DefaultPlaylist is dereferenced unchecked, which relies on it never answering null.
    return playlistWithType(PlaylistType::Default, CPlaylistManager::Instance().DefaultPlaylist()->playlistId());
}

MediaPlaylistPtr MediaPlaylistData::radioPlaylistDataWithTitle(QString title, const MediaItemList& items,
                                                               const QVariant& tag)
{
    return unstoredList(PlaylistType::Radio, std::move(title), items, tag);
}

MediaPlaylistPtr MediaPlaylistData::offlineRadioPlaylistDataWithTitle(QString title, const MediaItemList& items,
                                                                      const QVariant& tag)
{
    return unstoredList(PlaylistType::OfflineRadio, std::move(title), items, tag);
}

MediaPlaylistPtr MediaPlaylistData::tempPlaylistDataWithTitle(QString title, const MediaItemList& items,
                                                              const QVariant& tag)
{
    return unstoredList(PlaylistType::Temp, std::move(title), items, tag);
}

bool MediaPlaylistData::isLoaded() const
{
    const std::scoped_lock lock(mutex_);
    return items_.has_value();
}

int MediaPlaylistData::loadContents()
{
    const auto& model = zvsync::CSynPlaylistManager::Instance();
    // The model's lock comes before this object's. Edits in CPlaylistManager hold the model's lock
    // while they question a list, so the opposite order could deadlock.
    const auto modelLock = model.Lock();
    const std::scoped_lock lock(mutex_);
    if (!items_) {
        const auto songs = model.GetPlaylistItems(playlistId());
        // A list that the model does not have counts as loaded and empty.
        items_ = songs ? mediaItemsFromCoreList(*songs) : MediaItemList();
        itemCount_ = int(items_->size());
        modelSongs_ = songs;
        // A release without a load takes the count below 0, so a fresh load starts again from 0.
        contentRef_ = 0;
    }
    ++contentRef_;
    return itemCount_;
}

int MediaPlaylistData::loadContents(const MediaItemList& items)
{
    const std::scoped_lock lock(mutex_);
    items_ = items;
    // Earlier uses are forgotten: after two loads and this call, a single release drops the songs.
    contentRef_ = 1;
    return itemCount_ = int(items.size());
}

void MediaPlaylistData::releaseContents()
{
    const std::scoped_lock lock(mutex_);
    if (--contentRef_ > 0)
        return;
    items_.reset();
    modelSongs_.reset();
}

MediaItemList MediaPlaylistData::items() const
{
    // The copy lets callers walk the list without the lock, though the song records in it are
    // shared.
    const std::scoped_lock lock(mutex_);
    return items_.value_or(MediaItemList());
}

MediaItemPtr MediaPlaylistData::itemAtIndex(int index) const
{
    // An index outside the list gives null.
    return items().value(index);
}

template <class Test>
std::optional<int> MediaPlaylistData::find(Test matches) const
{
    const MediaItemList songs = items();
    const auto found = std::ranges::find_if(songs, matches);
    return found == songs.end() ? std::nullopt : std::optional(int(found - songs.begin()));
}

std::optional<int> MediaPlaylistData::findMediaItem(const MediaItemInfo& song) const
{
    return find([&](const MediaItemPtr& held) { return held->isEqual(song); });
}

std::optional<int> MediaPlaylistData::findMediaItemWithRid(qint64 rid, MediaType mediaType) const
{
    return find([&](const MediaItemPtr& held) { return held->persistentId == rid && held->type == mediaType; });
}

void MediaPlaylistData::addObserver(PlaylistObserver* observer)
{
    const std::scoped_lock lock(mutex_);
    // A MediaPlaylist goes to the front and so hears a change before the other observers; adding
    // an observer again has no effect.
    if (!observers_.contains(observer))
        observers_.insert(isMediaPlaylist(observer) ? 0 : observers_.size(), observer);
}

void MediaPlaylistData::removeObserver(PlaylistObserver* observer)
{
    const std::scoped_lock lock(mutex_);
    observers_.removeOne(observer);
}

void MediaPlaylistData::FiltrateSameItems(const MediaItemList& items)
{
    const std::scoped_lock lock(mutex_);
    // The loop runs over a copy, so a callback may add or remove observers without disturbing it.
    for (PlaylistObserver* observer : QList(observers_)) {
        if (isMediaPlaylist(observer))
            observer->FiltrateSameItems(items);
    }
}

void MediaPlaylistData::setPlaylistTitle(const QString& title)
{
    const std::scoped_lock lock(mutex_);
    PlaylistInfo::setPlaylistTitle(title);
    for (PlaylistObserver* observer : QList(observers_))
        observer->playlistDidRenamed(*this);
}

int MediaPlaylistData::insertItems(const MediaItemList& items, int index)
{
    const std::scoped_lock lock(mutex_);
    index = std::clamp(index, 0, itemCount_);
    if (items_) {
        items_->append(items);
        // Appending and then rotating puts the block in place: X, Y inserted at 1 into A, B, C
        // gives A, B, C, X, Y and then A, X, Y, B, C.
        std::rotate(items_->begin() + index, items_->end() - items.size(), items_->end());
    }
    itemCount_ += int(items.size());
    for (PlaylistObserver* observer : QList(observers_))
        observer->playlistItemsInserted(*this, index, int(items.size()));
    return index;
}

int MediaPlaylistData::addItems(const MediaItemList& items)
{
    // insertItems clamps this to the current count, which is the end.
    return insertItems(items, std::numeric_limits<int>::max());
}

bool MediaPlaylistData::removeItemAtIndex(int index, int count)
{
    const std::scoped_lock lock(mutex_);
    // Subtracting avoids the overflow that index + count could cause. With 5 songs, index 3 allows
    // a count of at most 2.
    if (index < 0 || index >= itemCount_ || count < 0 || count > itemCount_ - index)
        return false;
    if (items_)
        items_->remove(index, count);
    itemCount_ -= count;
    for (PlaylistObserver* observer : QList(observers_))
        observer->playlistItemsRemoved(*this, index, count);
    return true;
}

void MediaPlaylistData::removeAllItems()
{
    const std::scoped_lock lock(mutex_);
    // On an empty list, index 0 is already out of range, so observers hear nothing.
    removeItemAtIndex(0, itemCount_);
}

int MediaPlaylistData::replaceItems(const MediaItemList& items)
{
    // Holding the lock throughout hides the empty moment from other threads; observers still hear
    // a removal and then an insertion.
    const std::scoped_lock lock(mutex_);
    const int oldCount = itemCount_;
    removeAllItems();
    if (!items.isEmpty())
        addItems(items);
    return oldCount;
}
