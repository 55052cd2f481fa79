#include "app/playback/ZVPlayList.h"

#include "app/playback/ZVMusicPlayer.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

bool radioPlays()
{
    return ZVMusicPlayer::sharedZVMusicPlayer().playListType() == PlayListType::Radio;
}

template <class List>
int lengthOf(const List& list)
{
    return static_cast<int>(list.size());
}

int resolved(int target, int length, bool cycled)
{
    if (target >= 0 && target < length)
        return target;
    if (length == 0 || !cycled)
        return ZVPlayList::kNone;
    return target < 0 ? length - 1 : 0;
}

} // namespace

ZVPlayList::ZVPlayList() : playerMode_(ZVMusicPlayer::sharedZVMusicPlayer().playMode())
{
    connect(&ZVMusicPlayer::sharedZVMusicPlayer(), &ZVMusicPlayer::playModeChanged, this, &ZVPlayList::setPlaylistMode);
}

void ZVPlayList::setListArrayWithArray(const OnlineMediaItemList& songs)
{
    if (radioPlays()) {
        radioItems_ = songs;
    } else {
        listArray_ = songs;
        playerMode_ == PlayMode::Random ? buildRandomplaylist() : buildSequentialplaylist();
    }
    setCurrentIndex(kNone);
}

void ZVPlayList::addItems(const OnlineMediaItemList& songs)
{
    if (radioPlays()) {
        radioItems_ += songs;
        return;
    }
    const bool hadCurrent = currentMediaItem() != nullptr;
    listArray_ += songs;
    insertSequenceAtIndex(lengthOf(arrIndexList_), lengthOf(listArray_) - lengthOf(arrIndexList_));
    if (!hadCurrent && !songs.isEmpty())
        setCurrentIndex(0);
}

void ZVPlayList::deletaItems(const QList<int>& indices)
{
    const OnlineMediaItemList& songs = radioPlays() ? radioItems_ : listArray_;
    int current = currentMediaItemIndex();
    bool currentDeleted = false;
    for (const int index : indices) {
        if (index < 0 || index >= songs.size())
            continue;
        removeItem(index);
        if (index < current) {
            --current;
        } else if (index == current) {
            currentDeleted = true;
            current = resolved(current, lengthOf(songs), true);
        }
    }
    setCurrentIndex(positionOf(current));
    if (currentDeleted)
        ZVMusicPlayer::sharedZVMusicPlayer().leaveDeletedSong();
}

void ZVPlayList::clearPlayList()
{
    listArray_.clear();
    arrIndexList_.clear();
    setCurrentIndex(kNone);
}

void ZVPlayList::setCurrentIndex(int position)
{
    currentIndex_ = position;
    Q_EMIT currentIndexChanged(position);
}

OnlineMediaItemPtr ZVPlayList::currentMediaItem() const
{
    return (radioPlays() ? radioItems_ : listArray_).value(currentMediaItemIndex());
}

int ZVPlayList::currentMediaItemIndex() const
{
    return radioPlays() ? currentIndex_ : arrIndexList_.value(currentIndex_, kNone);
}

OnlineMediaItemPtr ZVPlayList::getItemInfoFromListIndex(int index)
{
    setCurrentIndex(positionOf(index));
    return currentMediaItem();
}

int ZVPlayList::setCurMediaItemIndex(int index)
{
    if (const int position = positionOf(index); position != kNone)
        setCurrentIndex(position);
    return currentIndex_;
}

bool ZVPlayList::setCurrentIndex(int index, const QString& lastPlayResID)
{
    const OnlineMediaItemPtr song = itemAtIndex(index);
    // Ids are written unsigned, and those of the music library use all 64 bits.
    const bool found = song && static_cast<quint64>(song->persistentId()) == lastPlayResID.toULongLong();
    if (found)
        setCurrentIndex(positionOf(index));
    else
        setCurrentIndex(arrIndexList_.isEmpty() || index < 0 || index > arrIndexList_.size() ? kNone : 0);
    return found;
}

OnlineMediaItemPtr ZVPlayList::nextMediaItem(bool forced)
{
    const bool passEnded = currentIndex_ != kNone && currentIndex_ + 1 == listArray_.size();
    if (playerMode_ == PlayMode::Random && passEnded && !radioPlays())
        buildRandomplaylist();
    return stepTo(neighbour(+1, forced));
}

OnlineMediaItemPtr ZVPlayList::prevMediaItem(bool forced)
{
    return stepTo(neighbour(-1, forced));
}

int ZVPlayList::musicItemSequenceAtOffset(int offset, bool forced) const
{
    const int target = currentIndex_ + offset;
    switch (playerMode_) {
    case PlayMode::Single:
        return musicItemSequenceOfPlaylist(forced ? target : currentIndex_, forced);
    case PlayMode::ListLoop:
    case PlayMode::Random:
        return musicItemSequenceOfPlaylist(target, true);
    case PlayMode::InOrder:
        return musicItemSequenceOfPlaylist(target, forced);
    case PlayMode::StopAfterCurrent:
        return forced ? musicItemSequenceOfPlaylist(target, true) : kNone;
    }
    return kNone;
}

int ZVPlayList::musicItemSequenceOfPlaylist(int target, bool cycled) const
{
    return resolved(target, lengthOf(arrIndexList_), cycled);
}

void ZVPlayList::setPlaylistMode(PlayMode mode)
{
    if (mode == playerMode_)
        return;
    const int current = currentMediaItemIndex();
    const PlayMode before = std::exchange(playerMode_, mode);
    if (mode == PlayMode::Random)
        buildRandomplaylist();
    else if (before == PlayMode::Random)
        buildSequentialplaylist();
    setCurMediaItemIndex(current);
}

int ZVPlayList::neighbour(int offset, bool forced) const
{
    if (radioPlays())
        return resolved(currentIndex_ + offset, lengthOf(radioItems_), true);
    return currentIndex_ == kNone ? musicItemSequenceOfPlaylist(0, false) : musicItemSequenceAtOffset(offset, forced);
}

bool ZVPlayList::hasNeighbour(int offset, bool distinct) const
{
    const int position = neighbour(offset, false);
    return position != kNone && (position != currentIndex_ || !(distinct || radioPlays()));
}

OnlineMediaItemPtr ZVPlayList::stepTo(int position)
{
    if (position == kNone)
        return nullptr;
    setCurrentIndex(position);
    return currentMediaItem();
}

int ZVPlayList::positionOf(int index) const
{
    return radioPlays() ? resolved(index, lengthOf(radioItems_), false)
                        : static_cast<int>(arrIndexList_.indexOf(index));
}

void ZVPlayList::removeItem(int index)
{
    if (radioPlays()) {
        radioItems_.removeAt(index);
        return;
    }
    listArray_.removeAt(index);
    arrIndexList_.removeOne(index);
    for (int& entry : arrIndexList_) {
        if (entry > index)
            --entry;
    }
}

void ZVPlayList::buildSequentialplaylist()
{
    arrIndexList_.resize(listArray_.size());
    std::iota(arrIndexList_.begin(), arrIndexList_.end(), 0);
}

void ZVPlayList::buildRandomplaylist()
{
    buildSequentialplaylist();
    std::ranges::shuffle(arrIndexList_, *QRandomGenerator::global());
}

void ZVPlayList::insertSequenceAtIndex(int index, int count)
{
    for (int added = index; added < index + count; ++added) {
        const int position = playerMode_ == PlayMode::Random ? randomAddItem(added) : sequentialAddItem(added);
        if (position <= currentIndex_)
            updateCurrentIndex(currentIndex_ + 1);
    }
}

int ZVPlayList::sequentialAddItem(int index)
{
    arrIndexList_.append(index);
    return lengthOf(arrIndexList_) - 1;
}

int ZVPlayList::randomAddItem(int index)
{
    const int position = QRandomGenerator::global()->bounded(lengthOf(arrIndexList_) + 1);
    arrIndexList_.insert(position, index);
    return position;
}
