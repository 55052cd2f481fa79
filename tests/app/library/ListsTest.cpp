/*
 * Checks the recently played list and the reading of an iTunes library, both through the stored
 * state as well as in memory. The recent-list test adds songs, restarts the client and compares
 * the ids in order. The library tests write a property list into the test home, read it back as
 * songs, and pass those songs through the recent list to show that they survive storage.
 */
#include "app/library/ITunesLibrary.h"
#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "tests/app/library/Songs.h"
#include "tests/support/Home.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using testing::ElementsAre;

TEST(RecentListTest, KeepsTheLastHundredSongsOnceEachAcrossRestarts)
{
    // Of 102 songs the list keeps 102 down to 3. Adding 50 again moves it to the front and pushes
    // nothing out, so 3 stays last.
    for (qint64 id = 1; id <= 102; ++id)
        lists().addRecentMedia(onlineSong(id));
    lists().addRecentMedia(onlineSong(50));
    const QList<qint64> ids = idsOf(lists().recentItems());
    ASSERT_EQ(ids.size(), 100);
    EXPECT_THAT(ids.first(3), ElementsAre(50, 102, 101));
    EXPECT_EQ(ids.count(50), 1);
    EXPECT_EQ(ids.last(), 3);

    // Song 999 was never in the list; asking to delete it must not disturb the rest.
    lists().deleteRecentMedia({onlineSong(50), onlineSong(999)});
    restartClient();
    EXPECT_EQ(idsOf(lists().recentItems()), ids.mid(1));

    lists().deleteRecentMedia(lists().recentItems());
    restartClient();
    EXPECT_TRUE(lists().recentItems().isEmpty());
}

TEST(ITunesLibraryTest, ReadsTheSongsThatAreFilesInTheLibrarysOrder)
{
    const QString moved = ITunesLibrary::folder() + "/iTunes Media/b.m4a";
    // Track 10 names a path on another machine. Its file is found by the part below the library
    // folder, so it has to exist there before the read.
    ASSERT_TRUE(zv::writeFileAtomically(moved, "audio"));
    // Tracks 11 to 13 are left out: a stream, a film and an entry without a location. QVariantMap
    // sorts its keys as text, with "10" before "9", while the songs must come out in numeric
    // order.
    const QVariantMap tracks{
        {"9", QVariantMap{{"Name", "晚风 & 海"},
                          {"Artist", "甲"},
                          {"Album", "乙"},
                          {"Total Time", 200'900},
                          {"Persistent ID", "F00000000000000A"},
                          {"Location", "file://localhost/music/%E6%99%9A%20%23.mp3"}}},
        {"10", QVariantMap{{"Location", "file:///Users/someone/Music/iTunes/iTunes%20Media/b.m4a"}}},
        {"11", QVariantMap{{"Name", "stream"}, {"Location", "http://127.0.0.1/radio"}}},
        {"12", QVariantMap{{"Name", "film"}, {"Has Video", true}, {"Location", "file:///film.m4v"}}},
        {"13", QVariantMap{{"Name", "in the cloud"}}},
    };
    ASSERT_TRUE(zv::plist::write(ITunesLibrary::folder() + "/Library.xml", QVariantMap{{"Tracks", tracks}}));

    const OnlineMediaItemList songs = ITunesLibrary::read().songs;
    ASSERT_EQ(songs.size(), 2);
    // The total time of 200,900 ms becomes 200 whole seconds, and the location is percent-decoded,
    // %23 giving a literal #.
    const MediaItemInfo& first = *songs[0]->itemInfo;
    EXPECT_EQ(std::tie(first.type, first.title, first.artist, first.album, first.duration, first.source),
              std::tuple(MediaType::ITunes, "晚风 & 海", "甲", "乙", 200, "/music/晚 #.mp3"));
    // Without a name, the title is taken from the file name.
    EXPECT_EQ(songs[1]->title(), "b");
    EXPECT_EQ(songs[1]->source(), moved);

    // Their ids use all 64 bits, and must survive the database.
    for (const OnlineMediaItemPtr& song : {songs[0], songs[1], songs[0]})
        lists().addRecentMedia(song);
    restartClient();
    // The first song was added again last, so newest-first order equals the library's order.
    EXPECT_EQ(idsOf(lists().recentItems()), idsOf(songs));
    EXPECT_EQ(lists().recentItems().first()->source(), first.source);
}

TEST(ITunesLibraryTest, TellsAMissingLibraryFromADamagedOne)
{
    EXPECT_EQ(ITunesLibrary::read().state, ITunesLibrary::State::Missing);
    // The text breaks off inside a tag, so the file exists but cannot be parsed.
    ASSERT_TRUE(zv::writeFileAtomically(ITunesLibrary::filePath(), "<plist><dict><key>Tracks</key><di"));
    EXPECT_EQ(ITunesLibrary::read().state, ITunesLibrary::State::Unreadable);
}

} // namespace
