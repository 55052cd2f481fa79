#pragma once

#include "app/kit/images/RemotePicture.h"
#include "sync/mirror/MediaPlaylistData.h"

/// The picture of one of the listener's lists: its own, or else that of its first song.
class PlaylistCover : public zv::RemotePicture {
public:
    explicit PlaylistCover(const MediaPlaylistData& list);
};
