#include "comm/files/FileHelpers.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/files/MediaPaths.h"
#include "platform/Files.h"
#include "tests/support/Home.h"

#include <gtest/gtest.h>

TEST(FileHelpers, ReportsWhatReallyHappened)
{
    const QString file = test::Home::current().path("file");
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1'600'000'000);
    EXPECT_FALSE(SetFileModificationDate(date, file));
    ASSERT_TRUE(CreateFileIfMissing(file));
    EXPECT_FALSE(CreateDirectoryIfMissing(file));

    EXPECT_TRUE(SetFileModificationDate(date, file));
    EXPECT_EQ(GetFileModificationDate(file), date);
    EXPECT_FALSE(SetFileModificationDate({}, file));

    EXPECT_TRUE(RemovePath(file));
    EXPECT_FALSE(RemovePath(file));
}

TEST(FileHelpers, TakesAPathApart)
{
    EXPECT_EQ(GetDirectoryPart("/a.b/c.d.mp3"), "/a.b");
    EXPECT_EQ(GetFileTitle("/a.b/c.d.mp3"), "c.d");
    EXPECT_EQ(GetFileExtension("/a.b/c.d.mp3"), "mp3");
    for (const char* path : {"/a/.hidden", "/a/b.", "b.mp3", "/a.b/"})
        EXPECT_FALSE(GetFileExtension(path)) << path;
}

TEST(MediaPaths, NamesStayInTheirFolder)
{
    const AppFolders& folders = CAppInfo::GetInstance().folders();
    EXPECT_EQ(lyricPathWithTitle("../歌?", "AC/DC", 2, 12, 1), folders.lyricDir + "/AC DC - .. 歌  - 12.lrcx");
    EXPECT_EQ(lyricPathWithTitle("歌", "人", 3, 12, 0), folders.lyricDir + "/人 - 歌.lrc");
    EXPECT_EQ(picturePathWithArtist("人", "辑", 1), folders.pictureDir + "/人 - 辑.jpg");
    EXPECT_EQ(picturePathWithArtist("人", "辑", 0), folders.pictureDir + "/人.jpg");
}

TEST(MediaPaths, LongTitlesGetDistinctNamesThatTheFileSystemTakes)
{
    const QString title(200, u'歌');
    const QString path = lyricPathWithTitle(title + "上", "人", 0, 0, 1);
    EXPECT_TRUE(zv::writeFileAtomically(path, "x"));
    EXPECT_EQ(lyricPathWithTitle(title + "上", "人", 0, 0, 0) + 'x', path);
    EXPECT_NE(lyricPathWithTitle(title + "下", "人", 0, 0, 1), path);
    EXPECT_TRUE(zv::writeFileAtomically(picturePathWithArtist(title, title, 1), "x"));
}
