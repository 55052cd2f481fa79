/*
 * Sends batches of songs to ZVMusicFeeManager and checks which of them are queued for download,
 * what the listener is told and when the veil comes and goes. `tips` records the veil: true when
 * it is shown, false when it is lifted. The results depend on replies from the service, so the
 * tests wait for the message or the queue before they look at the rest.
 */
#include "app/paid/ZVMusicFeeManager.h"

#include "app/foundation/NotificationNames.h"
#include "platform/Notifications.h"
#include "tests/ZVCloud/src/fee/Listener.h"
#include "tests/app/library/Songs.h"
#include "tests/support/Interface.h"
#include "tests/support/Sqlite.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using namespace test::landmark;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNotOffered[] = "该歌曲暂不支持下载，试试其他歌曲吧。";

class BatchDownloadTest : public testing::Test {
protected:
    BatchDownloadTest()
    {
        zv::notifications::observe(ZVShowDownloadTipsNotification, &observer,
                                   [this](const zv::Notification& news) { tips.append(news.object.toBool()); });
    }

    /// The songs come without flags, as from a stale list.
    static void download(const QList<qint64>& ids)
    {
        OnlineMediaItemList songs;
        for (const qint64 id : ids)
            songs.append(onlineSong(id));
        ZVMusicFeeManager::instance().downloadMediaInfos(songs);
    }

    QList<qint64> queued() const
    {
        // Goes through the sampler and not the download list, so the ids come in a fixed order
        // whatever finished first.
        QList<qint64> ids = sampler;
        ids.removeIf([](qint64 id) { return !lists().isDownLoadedOrDownLoading(id); });
        return ids;
    }

    DevService service;
    QObject observer;
    QList<bool> tips;
    const QList<qint64> sampler{kFirstSong, kRefusedSong, kPackageSong, kPurchaseSong, kPaidDownloadSong};
};

TEST_F(BatchDownloadTest, QueuesWhatTheServiceSaysTheListenerMayHave)
{
    download({kPaidDownloadSong});
    EXPECT_TRUE(isTold("应版权方要求，该音乐需付费下载，您可以通过手机端Zeva音乐完成购买。"));
    download({kRefusedSong});
    EXPECT_TRUE(isTold(kNotOffered));
    download(sampler);
    // A song refused on its own is told its reason; a mixed batch gets counts, here 1 queued and 4
    // refused out of 5.
    EXPECT_TRUE(isTold("1首已加入下载列表，4首因版权或付费暂不能下载。"));
    EXPECT_THAT(queued(), ElementsAre(kFirstSong));

    signInWithRights(service);
    download({kPackageSong, kPurchaseSong, kPaidDownloadSong});
    EXPECT_TRUE(isTold("已加入下载列表!"));
    // The three songs just allowed and the one from before the sign-in; the refused song stays
    // out.
    EXPECT_TRUE(waitUntil([] { return lists().downloadedItems().size() == 4; }));
    // Four batches, and for each the veil is shown once and lifted once.
    EXPECT_THAT(tips, ElementsAre(true, false, true, false, true, false, true, false));
}

TEST_F(BatchDownloadTest, ABatchThatCannotBeKeptIsRefusedAtOnce)
{
    ASSERT_THAT(lists().downloadingItems(), IsEmpty());
    {
        const FullDisk full;
        download({kFirstSong});
        EXPECT_TRUE(isTold("磁盘已满或无法写入，未能加入下载列表。"));
    }
    EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(BatchDownloadTest, AsksNothingAboutSongsThatAreNotOffered)
{
    const OnlineMediaItemList songs{onlineSong(kFirstSong), onlineSong(kFirstSong), onlineSong(kFirstSong)};
    // Three copies of a song that may be downloaded, each barred by a different field, so each
    // check is needed to reach the refusal.
    songs[0]->itemInfo->isDownload = 1;
    songs[1]->itemInfo->copyrightFlag = 1;
    songs[2]->setMediaType(MediaType::ITunes);
    ZVMusicFeeManager::instance().downloadMediaInfos(songs);
    EXPECT_TRUE(isTold(kNotOffered));
    // The veil was never shown, as it would be while the service is asked.
    EXPECT_THAT(tips, IsEmpty());
    EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(BatchDownloadTest, OverlappingBatchesShareOneVeilThatLiftsEvenWhenTheServiceIsGone)
{
    service.stop();
    download({kFirstSong});
    // Starts before the first batch is done, so the veil is neither shown again nor lifted in
    // between. Both songs are queued although no flags could be fetched.
    download({kPackageSong});
    ASSERT_TRUE(waitUntil([&] { return queued().size() == 2; }));
    EXPECT_THAT(tips, ElementsAre(true, false));
}

} // namespace
