#include "app/playlists/PlaylistCover.h"

#include "app/playback/SongRequests.h"
#include "catalogue/source/OnlineDataSource.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QFile>

namespace {

constexpr auto kPlaceholder = "playlist_default";

} // namespace

PlaylistCover::PlaylistCover(const MediaPlaylistData& list)
{
    if (list.isFavoritesPlaylist()) {
        setUrl({}, "like_default");
        return;
    }
    setUrl(list.smallIcon(), kPlaceholder);
    const MediaItemPtr song = CPlaylistManager::Instance().FirstPlaylistItem(list.playlistId());
    if (!list.smallIcon().isEmpty() || !song)
        return;

    const auto onPicCallBack = [this](const OnCompleteParam& answer) {
        if (answer.error || answer.data.isEmpty())
            return;
        const QString path = QString::fromUtf8(answer.data);
        setFile(path, kPlaceholder);
        // Otherwise a broken file would stand in for the picture for good.
        connect(this, &RemotePicture::failed, this, [path] { QFile::remove(path); });
    };
    OnlineDataSource::instance().requestPictureWithArtist(zv::pictureRequestFor(OnlineMediaItemInfo(song)),
                                                          {this, onPicCallBack});
}
