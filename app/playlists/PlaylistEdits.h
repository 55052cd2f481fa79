#pragma once

// The edits of a list that every window offers. For the main thread. Each tells the listener how it went, with a
// heads-up message on the window given.

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "sync/mirror/MediaPlaylistData.h"

class QWidget;

/// The songs that the paid-music rules let into a list. Says so when there are none, and nothing otherwise.
[[nodiscard]] MediaItemList addableMediaItems(const OnlineMediaItemList& items, QWidget* window);

/// The name should have passed checkPlaylistName. Null, and no list is left behind, when the songs cannot be added.
MediaPlaylistPtr createPlaylistWithItems(const QString& name, const OnlineMediaItemList& items, QWidget* window);

bool addItemsToPlaylist(qint64 playlistId, const OnlineMediaItemList& items, QWidget* window);

/// Carries out what the add-to-playlist window answered, and announces a new list or changed favourites.
void addToChosenList(const MediaPlaylistPtr& chosen, bool isNew, const QString& name, const OnlineMediaItemList& items,
                     QWidget* window);

/// Lets a signed-in listener pick a list or name a new one, and adds the songs to it.
void chooseListAndAdd(const OnlineMediaItemList& items, QWidget* window);

/// Answers how many songs went, and shows no message. The positions are those of the stored list at this moment.
int deleteItemsFromPlaylist(qint64 playlistId, QList<int> positions);
/// The same by the songs themselves: for rows that were shown earlier, which a synchronisation may have moved.
int deleteItemsFromPlaylist(qint64 playlistId, const OnlineMediaItemList& items);
