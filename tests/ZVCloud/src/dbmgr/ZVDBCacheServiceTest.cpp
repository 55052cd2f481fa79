/*
 * Tests the one service that keeps records of media files, download tasks and skins. A file
 * belongs to owners given as bits, and with its completeness and bit rate they decide which
 * queries return it. A download pairs a file row with a task row, so adding one must write both or
 * neither. Results are often reduced to a string of names, which shows choice and order at once.
 */
#include "dbmgr/ZVDBService/ZVDBCacheService.h"

#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"

namespace {

using namespace zvsync;
using namespace zvsync::ResourceOwner;
using File = CMusicResources;

File file(const QString& name, qint64 rid, int owner, int bitrate = 128, bool completed = true)
{
    File made{{.rid = rid, .type = SongKind::Online, .title = "It's", .charge_status = 7}};
    made.file = name;
    made.owner = owner;
    made.bitrate = bitrate;
    made.is_completed = completed;
    return made;
}

QString names(const Rows<File>& files)
{
    return each(files, &File::file);
}

QString names(const Rows<CTaskInfo>& tasks)
{
    return each(tasks, &CTaskInfo::name);
}

QString names(const Rows<DownloadTaskRecord>& downloads)
{
    return each(downloads, [](const DownloadTaskRecord& download) { return download.resource.file; });
}

QString name(const std::optional<File>& found)
{
    return found ? found->file : "none";
}

struct ZVDBCacheServiceTest : CloudDatabaseTest {
    // Getting the service also makes the tables, so a test may use them in plain SQL at once.
    ZVDBCacheService& service = ZVDBCacheService::GetInstance();
};

TEST_F(ZVDBCacheServiceTest, FilesAreChosenByOwnerCompletenessAndBitRate)
{
    // Rows get ids 1 to 8 in this order, which differ from the rid in the second argument from the
    // second row on.
    std::vector files{file("low", 1, kDownload),
                      file("high", 1, kDownload | kCache, 320),
                      file("part", 1, kDownload, 1000, false),
                      file("kept", 2, kKept),
                      file("offline", 3, kOffline),
                      file("ahead", 4, kPrefetch),
                      file("library", 5, kLibrary),
                      file("wifi", -1, kWiFi, 128, false)};
    ASSERT_TRUE(service.AddResources(files));

    // Newest first. An unfinished download is left out, but an unfinished WiFi file is not.
    EXPECT_EQ(names(service.GetFileRows()), "wifi library ahead offline kept high low");
    EXPECT_EQ(service.GetFileRowCount(), 7);
    EXPECT_EQ(names(service.GetKeptRows()), "low high kept library wifi");
    EXPECT_EQ(service.GetKeptRowCount(), 5);
    // One file per song: high with 320 stands for song 1 and low with 128 is dropped. Unlike the
    // rows above, offline files count here.
    EXPECT_EQ(names(service.GetKeptSongsBestRate()), "high kept offline library wifi");
    EXPECT_EQ(service.GetKeptSongCount(), 5);
    EXPECT_EQ(each(service.GetDownloadedSongs(), &File::rid), "3 1");
    EXPECT_EQ(service.GetDownloadedSongCount(), 2);
    EXPECT_EQ(names(service.GetDownloadedBestRate()), "high");
    EXPECT_EQ(each(service.GetDownloadedBestRate(), &File::charge_status), "0");
    EXPECT_EQ(names(service.GetCachedFilesOfSong(1)), "high");
    EXPECT_EQ(names(service.GetResourcesOfSong(1)), "part high low");
    // These are row ids: 4 is kept, whereas the song with rid 4 is ahead.
    EXPECT_EQ(names(service.GetResourcesByIds({1, 4})), "low kept");
    // No ids is a query without rows, not a failed one.
    EXPECT_EQ(names(service.GetResourcesByIds({})), "");

    EXPECT_EQ(name(service.GetBestFileOfSong(1, SongKind::Online)), "high");
    EXPECT_EQ(name(service.GetBestFileOfSong(4, SongKind::Online)), "none");
    // The file was made with type Online, so the kind Library is matched by owner rather than by
    // type.
    EXPECT_EQ(name(service.GetBestFileOfSong(5, SongKind::Library)), "library");
    EXPECT_EQ(name(service.GetBestFileOfSong(-1, SongKind::WiFi)), "wifi");
    EXPECT_EQ(name(service.GetFileOfSongAtRate(1, 128, SongKind::Online)), "low");
    EXPECT_EQ(name(service.GetPlayableResource(5)), "none");
    EXPECT_EQ(name(service.GetPlayableResource(-1)), "wifi");
    // A rate of 0 accepts any rate, and incomplete files count.
    EXPECT_EQ(name(service.GetLatestResourceOfSong(1, 0)), "part");
    EXPECT_EQ(name(service.GetLatestResourceOfSong(1, 320)), "high");
    // One common bit is enough: high has kCache but was not given kKept.
    EXPECT_EQ(name(service.GetResourceWithOwnerBits(1, kCache | kKept)), "high");
    EXPECT_EQ(name(service.FindResource(2, "It's", "", SongKind::Online)), "kept");
    EXPECT_EQ(service.GetResourceOfFile("offline"), files[4]);
}

TEST_F(ZVDBCacheServiceTest, ADownloadRunsFromAddingToRemoval)
{
    std::vector files{file("a", 1, kDownload, 128, false), file("b", 2, kDownload, 128, false),
                      file("cache", 3, kCache), file("offline", 4, kOffline), file("unpaired", 5, kDownload)};
    // Four tasks for five files: the file without a partner is not added.
    std::vector<CTaskInfo> tasks(4, {.type = 9});
    ASSERT_TRUE(service.AddDownloadTasks(files, tasks));
    EXPECT_EQ(service.GetDownloadTaskCount(), 2);
    EXPECT_EQ(names(service.GetOtherTasks()), "cache");
    EXPECT_EQ(names(service.GetOtherTasksUpTo(5)), "offline");
    EXPECT_EQ(service.GetOtherTaskCount(), 1);

    service.SetDownloadStart(files[0].id, "morning", 1);
    service.SetDownloadProgress(files[0].id, 50, 50);
    service.SetDownloadEnd(files[0].id, "noon", 2);
    // Equal sizes of zero do not make a download finished.
    service.SetDownloadProgress(files[1].id, 0, 0);
    EXPECT_EQ(names(service.GetFinishedDownloadTasks()), "a");
    EXPECT_EQ(names(service.GetUnfinishedDownloadTasks()), "b");
    EXPECT_EQ(service.GetFinishedDownloadTaskCount(), 1);
    EXPECT_EQ(service.GetUnfinishedDownloadTaskCount(), 1);
    EXPECT_EQ(sql("SELECT is_completed, start, end FROM musicResource LIMIT 2"), "1|morning|noon 0||");

    tasks[1].total_size = 50;
    files[1].bitrate = 320;
    ASSERT_TRUE(service.UpdateDownloadTask(files[1], tasks[1]));
    EXPECT_EQ(service.GetDownloadTaskOfSong(2, 320).value().task, tasks[1]);
    // With false, the unfinished download b is refused, though the cache's task is removed. That
    // removal leaves the cache's file row in place, while those of b and offline go with their
    // tasks.
    EXPECT_FALSE(service.RemoveDownloadTask(tasks[1], false));
    EXPECT_TRUE(service.RemoveDownloadTask(tasks[2], false) && service.RemoveDownloadTask(tasks[1], true));
    EXPECT_TRUE(service.RemoveDownloadTaskOfResource(files[3].id));
    EXPECT_EQ(sql("SELECT file FROM musicResource; SELECT fkey, state FROM task"), "a cache 1|2");
}

TEST_F(ZVDBCacheServiceTest, AFileWhoseTaskFailsIsNotAdded)
{
    // The file row can be written but its task cannot, so the file must be taken back.
    sql("DROP TABLE task");
    File added = file("a", 1, kDownload);
    CTaskInfo task;
    EXPECT_FALSE(service.AddDownloadTask(added, task));
    EXPECT_NE(errors.take(), "");
    EXPECT_EQ(service.GetFileRowCount(), 0);
}

TEST_F(ZVDBCacheServiceTest, LocalFilesAreImportedOnceAndReplacedTogether)
{
    std::vector files{file("a", 0, kLibrary), file("a", 0, kLibrary), file("b", 0, kLibrary)};
    for (File& local : files)
        local.type = SongKind::LocalFile;
    ASSERT_TRUE(service.ImportLocalFiles(files));
    // The files came with rid 0 and get 1 and 2; the second a is skipped.
    EXPECT_EQ(sql("SELECT rid, file FROM musicResource"), "1|a 2|b");

    files[0].file = "moved";
    EXPECT_TRUE(service.UpdateResources(std::span(files).first(1)) && service.SetResourceOwner(1, kKept) &&
                service.SetResourceDir(1, 3));
    std::vector replacement{file("c", 0, kLibrary)};
    // Only rows still owned by kLibrary are replaced: b goes, and moved stays because its owner is
    // now kKept.
    EXPECT_TRUE(service.ReplaceOwner16Resources(replacement));
    EXPECT_EQ(names(service.GetKeptRows()), "moved c");
    EXPECT_EQ(service.GetResource(1).value().dir, 3);
}

TEST_F(ZVDBCacheServiceTest, TasksAreFoundAndRemovedByTypeKeyAndState)
{
    std::vector<CTaskInfo> tasks{
        {.name = "a", .type = 1, .fkey = 10}, {.name = "b", .type = 1, .fkey = 20}, {.name = "c", .type = 2}};
    CTaskInfo last{.name = "d", .type = 2};
    ASSERT_TRUE(service.AddTasks(tasks) && service.AddTask(last));
    tasks[0].state = 5;
    service.UpdateTasks(tasks);
    // Key before type here, but type before key in GetTaskOfKey.
    service.SetTaskStateOfKey(20, 1, 5);
    service.SetTaskState(last.id, 6);
    // 9 of 9 finishes b, which leaves only a unfinished in type 1.
    service.SetTaskProgress(tasks[1].id, 9, 9);

    EXPECT_EQ(service.GetTask(tasks[0].id), tasks[0]);
    EXPECT_EQ(service.GetTaskOfKey(1, 20).value().name, "b");
    EXPECT_EQ(names(service.GetTasksOfType(2)), "c d");
    EXPECT_EQ(names(service.GetTasksInState(6)), "d");
    EXPECT_EQ(names(service.GetTasksOfTypeInState(1, 5)), "b a");
    EXPECT_EQ(names(service.GetUnfinishedTasksOfType(1)), "a");

    EXPECT_TRUE(service.RemoveTasksInState(5) && service.RemoveTasks({last.id}));
    EXPECT_EQ(names(service.GetAllTasks()), "c");
    EXPECT_TRUE(service.RemoveAllTasks());
    EXPECT_EQ(names(service.GetAllTasks()), "");
}

TEST_F(ZVDBCacheServiceTest, SkinsAreKept)
{
    CSkinInfo removed, skin;
    ASSERT_TRUE(service.AddSkin(removed) && service.AddSkin(skin));
    // Keeps the id from AddSkin, by which the update finds the row.
    skin = {skin.id, 9, "name", "path", "1.0", "author", "about", "picture", 2, true};
    EXPECT_TRUE(service.UpdateSkin(skin) && service.RemoveSkin(removed.id));
    EXPECT_EQ(service.GetSkins(), std::vector({skin}));
    EXPECT_FALSE(service.GetSkin(removed.id));
}

} // namespace
