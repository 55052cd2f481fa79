#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

#include <QObject>

#include <functional>

/// The playing song as the player's windows show it. Each `follow` calls its observer at once and at every change,
/// for as long as the owner lives.
namespace zv::nowPlaying {

/// Null while the queue has no current song.
[[nodiscard]] OnlineMediaItemPtr song();

/// The song's, or the product's name and slogan when there is none.
[[nodiscard]] QString title();
[[nodiscard]] QString artist();

/// Whether the current song can be liked, shared, downloaded and listed, as one of the listener's own cannot.
[[nodiscard]] bool isServiceSong();
[[nodiscard]] bool isLiked();
[[nodiscard]] bool isDownloaded();

struct Position {
    float fraction = 0;
    QString elapsed; ///< "01:05"
    QString total;
};

void followSong(QObject* owner, const std::function<void()>& observer);

/// The file of the song's picture, or the empty text when the placeholder should show.
void followPicture(QObject* owner, const std::function<void(const QString& path)>& observer);

/// While any progress control is dragged, the position under the pointer.
void followPosition(QObject* owner, const std::function<void(const Position&)>& observer);

} // namespace zv::nowPlaying
