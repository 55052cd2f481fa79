#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Shared.h"

#include <functional>
#include <optional>

/// What playback asks about downloads and rights. Start-up connects the answers; until then no song is downloaded and
/// every song may play.
struct PlaybackHooks {
    /// What the rights check leaves of a batch of songs.
    struct Playable {
        OnlineMediaItemList songs;
        qsizetype copyRightCount = 0; ///< How many were refused at the rights holder's request.
    };

    static PlaybackHooks& shared() { return zv::shared<PlaybackHooks>(); }

    /// The path of a song in the downloaded list, whether or not the file is still there.
    std::function<std::optional<QString>(qint64 songId)> downloadedPath = [](qint64) { return std::nullopt; };
    std::function<Playable(const OnlineMediaItemList&)> filterPlayable = [](const OnlineMediaItemList& songs) {
        return Playable{songs};
    };
};
