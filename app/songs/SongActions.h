#pragma once

// What the listener can do with songs, wherever they are shown. For the main thread. Each action tells how it went
// with a heads-up message over the window of `view`.

#include "catalogue/items/OnlineMediaItemInfo.h"

class QWidget;

namespace zv::songs {

/// Whether somebody is signed in; if not, the listener is invited to.
[[nodiscard]] bool requireSignIn();

/// Puts the song into the favourites or takes it out.
void toggleLike(QWidget* view, const OnlineMediaItemPtr& song);
/// Adds those that may play to the favourites.
void like(QWidget* view, const OnlineMediaItemList& songs);

/// Queues those that are the service's and are neither downloaded nor downloading.
void downloadMusicItems(QWidget* view, const OnlineMediaItemList& songs);

void addToPlaylist(QWidget* view, const OnlineMediaItemList& songs, qint64 playlistId);
/// Asks for a name first.
void addToNewPlaylist(QWidget* view, const OnlineMediaItemList& songs);

/// Makes the songs the play queue and starts the one at `index`.
void playMusics(const OnlineMediaItemList& songs, int index);
/// The same with only those that may play; when the one at `index` may not, the first of them starts.
void playMusics(QWidget* view, const OnlineMediaItemList& songs, int index, bool checkFee = true);
/// Appends those that the queue lacks, and starts the first of the songs.
void menuPlayMusics(QWidget* view, const OnlineMediaItemList& songs, bool checkFee = true);

} // namespace zv::songs
