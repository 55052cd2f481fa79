#pragma once

#include "catalogue/song/MediaItemInfo.h"
#include "fee/PayFlags.h"

/// The one rule of paid music: a song may be played or downloaded when its pay flags leave that free, when it is in the
/// music package and the user's package is active, or when the user has bought it. With paid music off, everything may.
/// Whether a song is withheld for copyright is another question. For the main thread.
class ZVMusicFeeAuthAdapter {
public:
    [[nodiscard]] static bool currentUserHasAuth(const MediaItemInfo& song, MusicRight right, AudioQuality quality);

    [[nodiscard]] static bool currentUserHasAuthToPlayMediaItem(const MediaItemInfo& song, AudioQuality quality)
    {
        return currentUserHasAuth(song, MusicRight::Play, quality);
    }

    /// Whether it takes no right at all.
    [[nodiscard]] static bool isFree(const MediaItemInfo& song, MusicRight right, AudioQuality quality);
};
