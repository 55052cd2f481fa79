#include "app/playlists/PlaylistCover.h"
#include "app/playback/SongRequests.h"
#include "platform/Files.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(PlaylistCover, TheStoredPictureOfTheFirstSongShowsOnlyWhenWhole)
{
    CloudManager::Instance().LoadUser("42", false);
    auto& lists = CPlaylistManager::Instance();
    const MediaPlaylistPtr list = lists.CreatePlaylist("晨跑");
    const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
    song->persistentId = 100001;
    song->artist = "歌手";
    song->album = "专辑";
    ASSERT_EQ(lists.AddItem(song, list->playlistId()), AddItemsResult::Added);
    const QString stored = zv::pictureRequestFor(OnlineMediaItemInfo(song)).path;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stored).path()));

    const QByteArray whole = test::encoded(test::samplePicture(0, {64, 64}), "JPEG");
    // The header that any reader accepts, over data that a corrupt reply turned to noise.
    QByteArray broken = whole;
    for (qsizetype at = broken.size() / 2; at < broken.size(); ++at)
        broken[at] = char(~broken[at] + at);

    for (const QByteArray& bytes : {whole, broken}) {
        SCOPED_TRACE(bytes == whole ? "whole" : "broken");
        ASSERT_TRUE(zv::writeFileAtomically(stored, bytes));
        PlaylistCover cover(*list);
        // As the view that paints it does, at every change.
        QObject::connect(&cover, &zv::RemotePicture::changed, [&cover] { cover.prepare({40, 40}); });
        cover.prepare({40, 40});
        if (bytes == whole) {
            EXPECT_TRUE(test::waitUntil([&] { return cover.isLoaded(); }));
            EXPECT_TRUE(QFileInfo::exists(stored));
        } else {
            // Deleted, so that the next cover of the list fetches it again.
            EXPECT_TRUE(test::waitUntil([&] { return !QFileInfo::exists(stored); }));
            EXPECT_FALSE(cover.isLoaded());
        }
    }
}

} // namespace
