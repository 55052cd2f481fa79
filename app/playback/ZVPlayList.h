#pragma once

#include "app/playback/PlayMode.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Shared.h"

#include <QObject>

/// The play queue. Songs stay in the order in which they were handed over and are named by their *list index*; a
/// separate play order holds every list index once, and a *position* is a place in that order. While a radio station
/// plays, the queue works on the station's own list, where position and index are the same.
class ZVPlayList : public QObject {
    Q_OBJECT

public:
    static constexpr int kNone = -1;

    static ZVPlayList& sharedZVPlayList() { return zv::shared<ZVPlayList>(); }
    ZVPlayList();

    /// Replaces the songs, and leaves none of them current.
    void setListArrayWithArray(const OnlineMediaItemList& songs);
    void addItem(const OnlineMediaItemPtr& song) { addItems({song}); }
    /// Appends. The current song stays current; a queue without one gets one.
    void addItems(const OnlineMediaItemList& songs);
    /// Deletes one index after the other, each from the list as the one before left it. When the current song goes,
    /// the player turns to the song that took its place.
    void deletaItems(const QList<int>& indices);
    /// Empties the ordinary list; the radio list stays.
    void clearPlayList();

    [[nodiscard]] const OnlineMediaItemList& getItemsListArray() const { return listArray_; }
    [[nodiscard]] const OnlineMediaItemList& getRadioItems() const { return radioItems_; }
    [[nodiscard]] const QList<int>& arrIndexList() const { return arrIndexList_; }
    [[nodiscard]] OnlineMediaItemPtr itemAtIndex(int index) const { return listArray_.value(index); }

    /// The current position, or `kNone`.
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    /// Tells the observers also when the position is the same.
    void setCurrentIndex(int position);
    /// Does not tell the observers.
    void updateCurrentIndex(int position) { currentIndex_ = position; }
    [[nodiscard]] OnlineMediaItemPtr currentMediaItem() const;
    /// The current song's list index, or `kNone`.
    [[nodiscard]] int currentMediaItemIndex() const;
    /// The list index at the current position, or 0.
    [[nodiscard]] int currentRealIndex() const { return arrIndexList_.value(currentIndex_, 0); }

    /// Makes the song at a list index current; no song is current when there is none there.
    OnlineMediaItemPtr getItemInfoFromListIndex(int index);
    /// Makes the song at a list index current if there is one, and gives the current position.
    int setCurMediaItemIndex(int index);
    /// Restores the position at start-up. True when the song at that list index still has that id.
    bool setCurrentIndex(int index, const QString& lastPlayResID);

    /// Steps by the play mode; null, and no step, when nothing follows. `forced`: the listener asked for it.
    OnlineMediaItemPtr nextMediaItem(bool forced);
    OnlineMediaItemPtr prevMediaItem(bool forced);
    /// Whether the end of a song would lead to a song; with `distinct`, to another one.
    [[nodiscard]] bool hasNextItem(bool distinct) const { return hasNeighbour(+1, distinct); }
    [[nodiscard]] bool hasPrevItem(bool distinct) const { return hasNeighbour(-1, distinct); }
    /// The position one step away under the play mode, or `kNone`.
    [[nodiscard]] int musicItemSequenceAtOffset(int offset, bool forced) const;
    /// `target` brought within the play order when `cycled`; `kNone` when it cannot be.
    [[nodiscard]] int musicItemSequenceOfPlaylist(int target, bool cycled) const;

    [[nodiscard]] PlayMode playerMode() const { return playerMode_; }
    /// Follows the player's mode. The current song stays current.
    void setPlaylistMode(PlayMode mode);

Q_SIGNALS:
    /// Sent before the player asks for the new song's address, so that an observer can still set the quality.
    void currentIndexChanged(int position);

private:
    [[nodiscard]] int neighbour(int offset, bool forced) const;
    [[nodiscard]] bool hasNeighbour(int offset, bool distinct) const;
    OnlineMediaItemPtr stepTo(int position);
    [[nodiscard]] int positionOf(int index) const;
    void removeItem(int index);

    void buildSequentialplaylist();
    void buildRandomplaylist();
    void insertSequenceAtIndex(int index, int count);
    int sequentialAddItem(int index);
    int randomAddItem(int index);

    PlayMode playerMode_;
    int currentIndex_ = kNone;
    OnlineMediaItemList listArray_;
    OnlineMediaItemList radioItems_;
    QList<int> arrIndexList_;
};
