/*
 * Runs ArtistBIgPictureSource against the fixture's service and checks which answers arrive, what
 * is stored and how often the service is asked. A request names a song and a callback; the source
 * loads a list from "big_pic", then the pictures it names, and reports through the callback. Cases
 * call request first and awaitAnswers afterwards, which collects the codes in order of arrival.
 * Reuse is judged by the service's request counts, which run on through a case, so later
 * expectations build on earlier ones.
 */
#include "catalogue/pictures/ArtistBIgPictureSource.h"

#include "comm/request/ReplyLimits.h"
#include "platform/Files.h"
#include "platform/http/Message.h"
#include "platform/image/WholePicture.h"
#include "tests/ZVCloud/src/catalogue/CatalogueFixture.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace {

using Code = ArtistBIgPictureParam::Code;
using Result = ArtistBIgPictureSource::Result;
using test::Fault;
using test::landmark::kFirstSong;

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

/// How many of the files hold a whole picture.
qsizetype wholeFiles(const QStringList& files)
{
    return std::ranges::count_if(files, [](const QString& file) { return !zv::wholePictureFile(file).isNull(); });
}

// Turns the callback interface into something a case can read in sequence: request returns the
// immediate result, and the later answers gather in the answers list.
class BigPictures : public test::CatalogueFixture {
protected:
    // The returned Result says only whether the request was taken on. The callback is tied to the
    // asker, which is the owner member unless a case passes an object of its own.
    Result request(qint64 songId, QObject* asker = nullptr, const QString& artist = "歌手")
    {
        const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
        song->persistentId = songId;
        return ArtistBIgPictureSource::instance().requestPicture(
            artist, song, true, 0, {asker ? asker : &owner, [this](const auto& answer) { answers.append(answer); }});
    }

    /// The codes of the next answers.
    QList<Code> awaitAnswers(qsizetype count)
    {
        // Clearing first drops the answers of earlier rounds, so call this once after the requests
        // and before reading answers. The settle step gives surplus answers time to arrive;
        // without it an extra one would slip past the exact comparisons.
        answers.clear();
        EXPECT_TRUE(test::waitUntil([&] { return answers.size() >= count; }));
        test::settle();
        QList<Code> codes;
        for (const ArtistBIgPictureParam& answer : answers)
            codes.append(answer.errCode);
        return codes;
    }

    /// Makes the list name pictures "shot/0.jpg", "shot/1.jpg", ..., which the service does not have.
    void listPictures(int count)
    {
        // The first two entries are unusable, one not being an object and the other having a file
        // address. listPictures(0) therefore sends an array that isn't empty but names no picture
        // that can be fetched.
        QJsonArray list{"junk", QJsonObject{{"url", "file:///etc/passwd"}}};
        for (int i = 0; i < count; ++i)
            list.append(QJsonObject{{"url", service.url(QString("shot/%1.jpg").arg(i))}});
        answerWith("big_pic", QJsonDocument(QJsonObject{{"array", list}}).toJson());
    }

    // Default asker; as a member it outlives the requests of its case.
    QObject owner;
    QList<ArtistBIgPictureParam> answers;
};

TEST_F(BigPictures, AreReusedForAWeekWhileTheirFilesLast)
{
    test::ManualClock clock;
    // Returns the list requests made since the case began, not those of this load. An unchanged
    // number means the stored pictures were used.
    const auto listRequestsAfterLoad = [&] {
        request(kFirstSong);
        EXPECT_EQ(awaitAnswers(1), QList{Code::Ready});
        return service.requests("big_pic").size();
    };
    EXPECT_EQ(listRequestsAfterLoad(), 1);
    const QStringList files = answers.at(0).files;
    ASSERT_GT(files.size(), 1);
    for (const QString& file : files)
        EXPECT_FALSE(QImage(file).isNull());

    clock.setNow(zv::Clock::now().addDays(6));
    EXPECT_EQ(listRequestsAfterLoad(), 1);
    EXPECT_EQ(answers.at(0).files, files);

    // The clock moves on from its own setting, so 6 + 2 makes 8 days since the first load, which
    // is past the week.
    clock.setNow(zv::Clock::now().addDays(2));
    EXPECT_EQ(listRequestsAfterLoad(), 2);

    // One missing file is enough to load the list again, although the reload just before is still
    // recent.
    ASSERT_TRUE(QFile::remove(answers.at(0).files.last()));
    EXPECT_EQ(listRequestsAfterLoad(), 3);
}

TEST_F(BigPictures, OnlyTheNewestRequestWaitsAndItStartsAfterAFailure)
{
    // The single failure hits the first request. While that one runs, song + 1 waits and is then
    // displaced by song + 2. Two answers arrive, Failed for the first and Ready for song + 2; the
    // displaced request gets none.
    service.addFault({.match = "big_pic", .kind = Fault::Kind::Fail, .times = 1});
    EXPECT_EQ(request(kFirstSong), Result::Queued);
    EXPECT_EQ(request(kFirstSong), Result::AlreadyRequested);
    EXPECT_EQ(request(kFirstSong, nullptr, ""), Result::NoArtist);
    EXPECT_EQ(request(kFirstSong + 1), Result::Queued);
    EXPECT_EQ(request(kFirstSong + 2), Result::Queued);

    ASSERT_EQ(awaitAnswers(2), (QList{Code::Failed, Code::Ready}));
    EXPECT_EQ(answers[1].mediaItem->persistentId, kFirstSong + 2);
}

TEST_F(BigPictures, AFailedPictureIsReportedAndStillListed)
{
    // Of the seven pictures listed, five are fetched. The service answers the first four requests
    // with a real image and has nothing for the fifth, so files names five paths of which four
    // exist.
    listPictures(7);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    service.addFault({.match = "shot/", .kind = Fault::Kind::Reply, .times = 4, .body = pngOf(picture)});
    request(kFirstSong);
    ASSERT_EQ(awaitAnswers(2), (QList{Code::PictureFailed, Code::Ready}));
    const QStringList files = answers[1].files;
    ASSERT_EQ(files.size(), 5);
    EXPECT_EQ(std::ranges::count_if(files, [](const QString& file) { return QFile::exists(file); }), 4);
    EXPECT_EQ(service.requests("shot/").size(), 5);
}

TEST_F(BigPictures, ACorruptPictureIsNotStoredAndIsFetchedAgain)
{
    // One picture arrives damaged. It is reported and leaves no file behind, yet its path stays in
    // the list.
    service.addFault({.match = "img/backdrop/", .kind = Fault::Kind::Corrupt, .times = 1});
    request(kFirstSong);
    ASSERT_EQ(awaitAnswers(2), (QList{Code::PictureFailed, Code::Ready}));
    const QStringList files = answers[1].files;
    ASSERT_GT(files.size(), 1);
    EXPECT_EQ(std::ranges::count_if(files, [](const QString& file) { return QFile::exists(file); }), files.size() - 1);
    EXPECT_EQ(wholeFiles(files), files.size() - 1);

    // The missing file makes the second request start over: the list and the full set of pictures
    // are fetched again, hence 2 * files.size() requests, not one more.
    request(kFirstSong);
    ASSERT_EQ(awaitAnswers(1), QList{Code::Ready});
    EXPECT_EQ(service.requests("big_pic").size(), 2);
    EXPECT_EQ(service.requests("img/backdrop/").size(), 2 * files.size());
    EXPECT_EQ(wholeFiles(answers[0].files), files.size());
}

TEST_F(BigPictures, APictureThatRanOutOfTimeIsStoredAndCostsItOnceASession)
{
    const auto ready = [&] {
        request(kFirstSong);
        EXPECT_EQ(awaitAnswers(1), QList{Code::Ready});
        return answers.value(0).files;
    };
    QStringList files;
    {
        // Whole pictures, on a machine far slower than this one.
        zv::setLongestPictureDecode(std::chrono::nanoseconds(1));
        // The limit is global, and a failed ASSERT leaves the function at once. The guard puts the
        // limit back in that case too, so later cases don't inherit one nanosecond.
        const auto restore = qScopeGuard([] { zv::setLongestPictureDecode({}); });
        files = ready();
        ASSERT_GT(files.size(), 1);
        EXPECT_TRUE(std::ranges::all_of(files, [](const QString& file) { return QFile::exists(file); }));
    }
    // They are given to the slideshow for the rest of the session, and none is decoded again.
    for (const QString& file : files)
        EXPECT_TRUE(zv::storedPicture(file).isNull());
    // The same paths come back without a new picture request, although none of the files has been
    // confirmed as whole.
    EXPECT_EQ(ready(), files);
    EXPECT_EQ(service.requests("img/backdrop/").size(), files.size());

    // The next start sets them aside and fetches them again.
    test::restartClient();
    EXPECT_EQ(wholeFiles(ready()), files.size());
    EXPECT_EQ(service.requests("img/backdrop/").size(), 2 * files.size());
}

TEST_F(BigPictures, MayBeLargerThanMostReplies)
{
    // Random pixels hardly compress: 720 x 720 at three bytes each is about 1.5 million bytes. The
    // fixed seed keeps the size the same on each run, and the two assertions confirm that it lies
    // between the general limit and the one for pictures.
    QImage noise(720, 720, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    const QByteArray large = pngOf(noise);
    ASSERT_GT(large.size(), zv::http::kLargestBodyByDefault);
    ASSERT_LT(large.size(), zv::limits::kPicture);

    answerWith("img/backdrop/", large);
    request(kFirstSong);
    ASSERT_EQ(awaitAnswers(1), QList{Code::Ready});
    for (const QString& file : answers[0].files)
        EXPECT_TRUE(zv::readFile(file) == large) << file.toStdString();
}

TEST_F(BigPictures, WithoutAnyPictureNothingIsReady)
{
    // Three ways to end without Ready. Two listed but missing pictures give one PictureFailed
    // each. A list with unusable entries gives Failed, and a reply without an array gives
    // NoPictures.
    listPictures(2);
    request(kFirstSong);
    EXPECT_EQ(awaitAnswers(2), (QList{Code::PictureFailed, Code::PictureFailed}));

    listPictures(0);
    request(kFirstSong);
    EXPECT_EQ(awaitAnswers(1), QList{Code::Failed});

    answerWith("big_pic", "{}");
    request(kFirstSong);
    EXPECT_EQ(awaitAnswers(1), QList{Code::NoPictures});
}

TEST_F(BigPictures, GoToALaterAskerWhenTheFirstIsGone)
{
    {
        // The first asker is destroyed at the closing brace, before its answer has been awaited.
        // The second request for the same song must still be answered, and exactly once.
        QObject closedWindow;
        request(kFirstSong, &closedWindow);
    }
    request(kFirstSong);
    EXPECT_EQ(awaitAnswers(1), QList{Code::Ready});
}

} // namespace
