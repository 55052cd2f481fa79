/*
 * Chooses a list's picture in order: its own address, then the picture found for its first song,
 * then a placeholder. PlaylistCover adds a fixed picture for the favourites and looks up the first
 * song only when the list has no address.
 */
#include "app/playlists/PlaylistCover.h"

#include "app/playback/SongRequests.h"
#include "catalogue/source/OnlineDataSource.h"
#include "sync/mirror/CPlaylistManager.h"

namespace {

constexpr auto kPlaceholder = "playlist_default";

} // namespace

void showPlaylistCover(zv::RemotePicture& picture, const PlaylistInfo& list, const MediaItemPtr& firstSong,
                       zv::Latest& requests)
{
    // Cancelled before any branch, so that a late answer for an earlier list cannot replace what
    // is set below.
    requests.cancel();
    if (const QString url = list.smallIcon(); !firstSong || !url.isEmpty())
        return picture.setUrl(firstSong ? url : QString(), kPlaceholder);

    const auto onPicCallBack = [&picture](const OnCompleteParam& answer) {
        // The answer's data is a file path in UTF-8, not the image itself.
        const QString path = answer.error ? QString() : QString::fromUtf8(answer.data);
        picture.setStoredFile(path, kPlaceholder);
    };
    OnlineDataSource::instance().requestPictureWithArtist(zv::pictureRequestFor(OnlineMediaItemInfo(firstSong)),
                                                          {&picture, requests.also(onPicCallBack)});
}

PlaylistCover::PlaylistCover(const MediaPlaylistData& list)
{
    if (list.isFavoritesPlaylist()) {
        setUrl({}, "like_default");
        return;
    }
    setUrl(list.smallIcon(), kPlaceholder);
    if (list.smallIcon().isEmpty())
        showPlaylistCover(*this, list, CPlaylistManager::Instance().FirstPlaylistItem(list.playlistId()), requests_);
}
