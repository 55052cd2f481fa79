#pragma once

#include "app/kit/images/RemotePicture.h"
#include "platform/Latest.h"
#include "sync/mirror/MediaPlaylistData.h"

/// Gives `picture` that of one of the listener's lists: its own, or else that of its first song, which is null for an
/// empty list. A later call with the same `requests` wins over an earlier one.
void showPlaylistCover(zv::RemotePicture& picture, const PlaylistInfo& list, const MediaItemPtr& firstSong,
                       zv::Latest& requests);

/// The picture of a list, for a view that paints it itself.
class PlaylistCover : public zv::RemotePicture {
public:
    explicit PlaylistCover(const MediaPlaylistData& list);

private:
    zv::Latest requests_;
};
