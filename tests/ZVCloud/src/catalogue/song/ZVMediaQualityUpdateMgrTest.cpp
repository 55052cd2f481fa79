/*
 * Checks that ZVMediaQualityUpdateMgr asks the service for the levels of several songs and writes
 * the answer both to the song objects and to the database. The fixture prepares three songs at the
 * lowest level, and update waits for the callback and returns its success flag. One case uses the
 * service's normal reply, the other replaces it with replies that must leave the songs alone.
 */
#include "catalogue/song/ZVMediaQualityUpdateMgr.h"

#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"
#include "tests/ZVCloud/src/catalogue/CatalogueFixture.h"

namespace {

namespace landmark = test::landmark;

class QualityUpdate : public test::CatalogueFixture {
protected:
    QualityUpdate()
    {
        // Starting at Smooth makes a change visible. The service names no levels for song 5, so it
        // has to stay there.
        for (const qint64 id : {landmark::kLosslessSong, landmark::kHighQualitySong, qint64(5)}) {
            songs.append(MediaItemInfo::mediaItemInfoWithType(MediaType::Online));
            songs.last()->persistentId = id;
            songs.last()->mediaQualityInfo.updateQualityOption(AudioQuality::Smooth);
        }
    }

    bool update()
    {
        return await<bool>([&](auto done) { ZVMediaQualityUpdateMgr::startUpdateQualityWithMediaItems(songs, done); });
    }

    QList<AudioQuality> qualities() const
    {
        QList<AudioQuality> levels;
        for (const MediaItemPtr& song : songs)
            levels.append(song->mediaQualityInfo.quality());
        return levels;
    }

    MediaItemList songs;
};

TEST_F(QualityUpdate, ChangesTheSongsThatTheServiceNames)
{
    // The stored row has to exist before the update, because the case then reads the same song
    // back from the database.
    auto& database = zvsync::ZVDBPlaylistService::GetInstance();
    zvsync::CMediaItemInfo stored;
    stored.rid = landmark::kHighQualitySong;
    ASSERT_TRUE(database.InsertMusicAt(1, stored, 0));

    EXPECT_TRUE(update());
    stored = database.GetMusicsByRid(stored.rid).value().at(0);
    MediaQualityInfo restored;
    // Restoring from the stored text and stamp shows that the update also renewed the stamp;
    // otherwise dbOverDue would be set.
    restored.updateMediaQualityOptionByDbStr(stored.quality, stored.qualityMTM);
    EXPECT_EQ(restored.quality(), AudioQuality::Super);
    EXPECT_FALSE(restored.dbOverDue);
    EXPECT_THAT(qualities(), testing::ElementsAre(AudioQuality::Lossless, AudioQuality::Super, AudioQuality::Smooth));
    // The three ids travel in one request, in the order of the list.
    EXPECT_EQ(service.requests("getmusicformats").at(0).body, R"({"data":[100001,100002,5]})");
}

TEST_F(QualityUpdate, UnusableRepliesChangeNothing)
{
    // A result other than ok and a truncated reply are failures. A musiclist that isn't an array
    // counts as success, but no song changes.
    const std::pair<QByteArray, bool> replyAndSuccess[] = {
        {R"({"result":"fail","musiclist":[{"id":5}]})", false},
        {R"({"result":"ok","musiclist":[{"id":5)", false},
        {R"({"result":"ok","musiclist":{"id":5}})", true},
    };
    for (const auto& [reply, success] : replyAndSuccess) {
        answerWith("getmusicformats", reply);
        EXPECT_EQ(update(), success) << reply.constData();
        EXPECT_THAT(qualities(), testing::Each(AudioQuality::Smooth));
    }
}

} // namespace
