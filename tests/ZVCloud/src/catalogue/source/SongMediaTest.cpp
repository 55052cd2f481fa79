// What the data source loads for one song: its audio's address, its lyric and its picture.
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "catalogue/requests/PlayAddress.h"
#include "platform/Files.h"
#include "platform/http/Fetch.h"
#include "platform/image/WholePicture.h"
#include "tests/ZVCloud/src/catalogue/CatalogueFixture.h"
#include "tests/support/Home.h"
#include "tests/support/Inbox.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"

#include <QImage>
#include <QScopeGuard>

namespace {

namespace landmark = test::landmark;
using Source = OnlineDataSource;

class SongMedia : public test::CatalogueFixture {
protected:
    QString address(AudioQuality quality, qint64 id = landmark::kLosslessSong)
    {
        OnlineMediaItemInfo song;
        song.setPersistentId(id);
        return await<QString>([&](auto done) {
            Source::instance().getOnlineItemDownloadUrl(song, SongRequestType::Play, quality, done);
        });
    }

    static LrcOrPicLoadReq fileOf(qint64 id, const QString& name)
    {
        return {.title = "歌",
                .path = test::Home::current().path(name),
                .persistentId = id,
                .mediaType = static_cast<int>(MediaType::Online),
                .type = LyricSearchType::WordTimed};
    }
};

TEST_F(SongMedia, AudioOfEachQualityIsReadByRanges)
{
    const test::LogCapture log;
    const std::tuple<AudioQuality, QString, QString> asked[] = {
        {AudioQuality::Smooth, "48kaac", "aac|mp3"},
        {AudioQuality::Super, "320kmp3", "mp3|aac"},
        {AudioQuality::Lossless, "1000kape", "ape|mp3|aac"},
        {static_cast<AudioQuality>(16), "128kmp3", "mp3|aac"},
    };
    for (const auto& [quality, bitrate, formats] : asked) {
        const QString url = address(quality);
        const test::SeenRequest seen = service.requests("convert_url2").last();
        EXPECT_EQ(seen.params["br"], bitrate);
        EXPECT_EQ(seen.params["format"], formats);

        const auto whole = zv::http::fetchAndWait({.url = url, .largestBody = 0});
        const auto part = zv::http::fetchAndWait({.url = url, .headers = {{"Range", "bytes=1000-1999"}}});
        ASSERT_GT(whole.body.size(), 100'000);
        EXPECT_EQ(part.head.status, 206);
        EXPECT_TRUE(part.body == whole.body.mid(1000, 1000));

        EXPECT_EQ(log.lines().filter(url), QStringList());
    }
    EXPECT_EQ(log.lines().filter(CAppInfo::GetInstance().GetUserUuid()), QStringList());
}

TEST_F(SongMedia, OnlyAWebAddressIsTaken)
{
    const std::pair<QByteArray, QString> replies[] = {
        {"format=mp3\r\nURL=http://host/a\r\n", "http://host/a"},
        {"url=http://host/a\r\nurl=https://host/\xb8\xe8", "https://host/歌"},
        {"url=http://host/a?b=c\r\n", ""},
        {"url=file:///etc/passwd\r\n", ""},
        {"url=/dev/zero\r\n", ""},
        {"", ""},
    };
    for (const auto& [reply, expected] : replies) {
        answerWith("convert_url2", reply);
        EXPECT_EQ(address(AudioQuality::High), expected);
    }
    service.stop();
    EXPECT_EQ(address(AudioQuality::High), "");
}

TEST_F(SongMedia, ASongListHasNoAddress)
{
    QObject owner;
    Source::instance().getOnlineItemDownloadUrl(OnlineSonglistItemInfo(), SongRequestType::Play, AudioQuality::High,
                                                {&owner, [](const QString&) { ADD_FAILURE(); }});
    address(AudioQuality::High);
    EXPECT_EQ(service.requests("convert_url2").size(), 1);
}

TEST_F(SongMedia, LyricsAreFetchedOnceUnderTheExtensionOfTheirTiming)
{
    const LrcOrPicLoadReq words = fileOf(landmark::kWordTimedSong, "a.b.lrcx");
    const LrcOrPicLoadReq lines = fileOf(landmark::kLineTimedSong, "c.d.lrcx");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(load(&Source::requestLrc, words).data, words.path.toUtf8());
        EXPECT_EQ(load(&Source::requestLrc, lines).data, lines.path.chopped(1).toUtf8());
    }
    EXPECT_EQ(service.requests("type=lyric").size(), 2);
    EXPECT_TRUE(zv::readFile(words.path).value().startsWith("utf8\r\n"));

    const OnCompleteParam missing = load(&Source::requestLrc, fileOf(landmark::kNoLyricSong, "e.lrcx"));
    EXPECT_TRUE(!missing.error && missing.data.isEmpty());
}

TEST_F(SongMedia, PictureIsFetchedOnce)
{
    LrcOrPicLoadReq cover = fileOf(landmark::kFirstSong, "cover.jpg");
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(load(&Source::requestPictureWithArtist, cover).data, cover.path.toUtf8());
    EXPECT_FALSE(QImage(cover.path).isNull());
    EXPECT_EQ(service.requests("rid_pic").size(), 1);

    cover = fileOf(landmark::kFirstSong, "local.jpg");
    cover.mediaType = static_cast<int>(MediaType::ITunes);
    cover.album = QString(100, u'长');
    load(&Source::requestPictureWithArtist, cover);
    const test::SeenRequest seen = service.requests("rid_pic").last();
    EXPECT_EQ(seen.params["rid"], "0");
    EXPECT_EQ(seen.params["album"], QString(28, u'长'));
}

TEST_F(SongMedia, APictureThatRanOutOfTimeIsFetchedAgainAtTheNextStart)
{
    const LrcOrPicLoadReq cover = fileOf(landmark::kFirstSong, "cover.jpg");
    load(&Source::requestPictureWithArtist, cover);
    {
        // As the player judges it, on a machine far slower than this one.
        zv::setLongestPictureDecode(std::chrono::nanoseconds(1));
        const auto restore = qScopeGuard([] { zv::setLongestPictureDecode({}); });
        EXPECT_EQ(zv::wholePictureFileOrNone(cover.path), QString());
    }
    EXPECT_EQ(load(&Source::requestPictureWithArtist, cover).data, cover.path.toUtf8());
    EXPECT_EQ(service.requests("rid_pic").size(), 1);

    test::restartClient();
    EXPECT_EQ(load(&Source::requestPictureWithArtist, cover).data, cover.path.toUtf8());
    EXPECT_EQ(service.requests("rid_pic").size(), 2);
    EXPECT_EQ(zv::wholePictureFileOrNone(cover.path), cover.path);
}

TEST_F(SongMedia, PictureFailuresLeaveNoFile)
{
    const LrcOrPicLoadReq cover = fileOf(landmark::kFirstSong, "cover.jpg");
    const std::pair<QByteArray, bool> addressAndError[] = {
        {"", false}, {"file:///etc/passwd", true}, {service.url("no/such/picture").toUtf8(), true}};
    for (const auto& [reply, fails] : addressAndError) {
        answerWith("rid_pic", reply);
        const OnCompleteParam result = load(&Source::requestPictureWithArtist, cover);
        EXPECT_EQ(result.error.has_value(), fails) << reply.constData();
        EXPECT_EQ(result.data, "");
        EXPECT_FALSE(QFile::exists(cover.path));
    }

    service.clearFaults();
    ASSERT_TRUE(zv::writeFileAtomically(cover.path, "a file where a folder should be"));
    EXPECT_TRUE(load(&Source::requestPictureWithArtist, fileOf(landmark::kFirstSong, "cover.jpg/x.jpg")).error);
}

// Over HTTPS, a song that the service names on its plain address still plays over HTTPS.
TEST(SongAddress, ASongOfAnHttpsServiceComesOverHttps)
{
    const test::LocalServer plain("audio");
    const test::LocalServer secure(
        [&](const auto& request, auto& response) {
            response.set_content(request.path == "/song.mp3" ? "audio" : "url=" + plain.url("song.mp3").toStdString(),
                                 "text/plain");
        },
        test::LocalServer::Security::Certified);
    qputenv("SSL_CERT_FILE", test::authorityFile().toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
    test::useService(secure.url());

    test::Inbox<QString> address;
    getRealMusicResourceURL(1, AudioQuality::High, address.callback());
    const QString played = address.next();
    EXPECT_EQ(played, secure.url("song.mp3"));
    EXPECT_EQ(zv::http::fetchAndWait({.url = played}).body, "audio");
    EXPECT_TRUE(plain.requests().isEmpty());
}

} // namespace
