/*
 * Runs the process-wide picture loader against local HTTP servers and its real disk cache. Tests
 * ask through the fixture, whose callback appends the size of what arrives to `answers`, and an
 * empty size means that no picture came. A picture can come from memory, from disk or from a
 * server, so the count of requests that a server saw tells whether a cache answered. After
 * `restartClient` the pictures on disk are still found, while refusals of the last session are
 * forgotten. `FullBudget` takes the memory that decodes share, which holds them still while a test
 * looks at what waits.
 */
#include "platform/image/ImageLoader.h"
#include "platform/image/DecodeBudget.h"
#include "platform/image/LargestPicture.h"
#include "tests/support/Home.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Wait.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace {

struct ImageLoading : testing::Test {
    static QByteArray png(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    // One loader serves all the tests here, so a limit or rule set on it outlasts the statement
    // that set it; hence the scope guards below.
    static zv::ImageLoader& loader() { return zv::ImageLoader::sharedImageLoader(); }

    void ask(const QString& url, QSize size)
    {
        loader().load(url, size, {&owner, [this](const QImage& image) { answers << image.size(); }});
    }

    /// The size of the picture that arrives.
    QSize load(const QString& url, QSize size)
    {
        // Sizes from earlier requests must go first, or the wait would end at once on an old
        // answer.
        answers.clear();
        ask(url, size);
        EXPECT_TRUE(test::waitUntil([this] { return !answers.isEmpty(); }));
        // A refused picture arrives as a null image of size 0 x 0. After a wait that timed out
        // `value(0)` gives an invalid size instead. Both count as empty, so only the check on the
        // wait tells a refusal from silence.
        return answers.value(0);
    }

    // Gives the same 400 x 200 picture for whatever path is asked, so a new path is a new address
    // with known content.
    test::LocalServer server{png({400, 200})};
    QObject owner;
    QList<QSize> answers;
};

TEST_F(ImageLoading, OneTransferServesEverySizeAndTheNextRun)
{
    // A picture is scaled by the larger of the two ratios, so as to cover: for 50 x 50 that is
    // 50/200, which gives 100 x 50. Covering 800 x 800 would need enlarging, so it arrives at its
    // own size, as it does when no size is asked.
    for (const QSize size : {QSize(50, 50), QSize(800, 800), QSize()})
        ask(server.url("a"), size);
    ASSERT_TRUE(test::waitUntil([this] { return answers.size() == 3; }));
    EXPECT_THAT(answers, testing::UnorderedElementsAre(QSize(100, 50), QSize(400, 200), QSize(400, 200)));
    EXPECT_FALSE(loader().cached(server.url("a"), {50, 50}).isNull());

    test::restartClient();
    EXPECT_EQ(load(server.url("a"), {20, 20}), QSize(40, 20));
    // Still the first transfer: the request after the restart was met from disk, and scaled anew
    // to 40 x 20.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ImageLoading, APictureThatItsCallerKeepsIsHeldOnlyOnDisk)
{
    loader().load(server.url("kept"), {}, {&owner, [this](const QImage& image) { answers << image.size(); }},
                  zv::ImageLoader::Keeping::ByCaller);
    ASSERT_TRUE(test::waitUntil([this] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers.value(0), QSize(400, 200));
    // Nothing is in memory, yet the next load gets the picture without a second request, so it was
    // read from disk.
    EXPECT_TRUE(loader().cached(server.url("kept"), {}).isNull());
    EXPECT_EQ(load(server.url("kept"), {}), QSize(400, 200));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ImageLoading, APictureRefusedIsFetchedOnceASessionAndAFailedTransferAgain)
{
    const test::LocalServer garbage(QByteArray("not a picture"));
    const test::LocalServer failing([](const httplib::Request&, httplib::Response& response) {
        test::LocalServer::cutShort(response, png({40, 20}), 30);
    });
    // Names a file that exists once the load below has stored it, so its refusal is due to the
    // kind of address and not to an absent file.
    const QString localFile = "file://" + loader().diskCache().pathOf(server.url("a"));
    load(server.url("a"), {});
    for (const QString& url :
         {garbage.url(), garbage.url(), failing.url(), failing.url(), test::refusingUrl(), localFile, QString()})
        EXPECT_TRUE(load(url, {10, 10}).isEmpty()) << qPrintable(url);
    // Two loads each: bytes that arrived whole but are no picture are remembered as refused, while
    // a transfer that broke off is tried again.
    EXPECT_EQ(garbage.requests().size(), 1);
    EXPECT_EQ(failing.requests().size(), 2);

    test::restartClient();
    EXPECT_TRUE(load(garbage.url(), {10, 10}).isEmpty());
    EXPECT_EQ(garbage.requests().size(), 2);
}

/// A picture with detail in every part, so that each half of its file is busy.
QByteArray encoded(const char* format, bool progressive = false)
{
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

TEST_F(ImageLoading, OnlyAWholePictureIsShown)
{
    QByteArray noisy = encoded("jpeg");
    // The values stay within 0 to 250, so no 0xFF byte, with which a JPEG marker starts, is left
    // in the second half. The end marker is overwritten too.
    for (qsizetype at = noisy.size() / 2; at < noisy.size(); ++at)
        noisy[at] = char(at * 7919 % 251);
    const std::pair<QByteArray, bool> cases[] = {
        {encoded("jpeg"), true},
        {encoded("jpeg", true), true},
        {encoded("jpeg") + "trailing", true},
        {encoded("jpeg").chopped(encoded("jpeg").size() / 2), false},
        {noisy, false},
        {encoded("png").chopped(encoded("png").size() / 2), false},
    };
    int index = 0;
    for (const auto& [bytes, whole] : cases) {
        const test::LocalServer picture(bytes);
        // A path of its own, as the port may be that of the last case, whose picture the memory holds.
        EXPECT_EQ(load(picture.url(QString::number(index++)), {}).isEmpty(), !whole) << bytes.size();
    }
}

TEST_F(ImageLoading, AFileFitsEitherExactlyOrAsItsDecoderShrinksIt)
{
    using Fit = zv::ImageLoader::Fit;
    // The picture is 300 x 200: a JPEG is halved or quartered while it still covers, any other picture stays whole.
    const struct {
        // With `Fit::Decoder` a JPEG takes the smallest step that covers on both sides. For 80 x
        // 60 a quarter, 75 x 50, is too narrow, so half arrives; for 160 x 100 even half, 150 x
        // 100, is too narrow, so it stays whole.
        const char* format;
        QSize asked;
        Fit fit;
        QSize arrives;
    } cases[] = {
        {"jpeg", {100, 100}, Fit::Covering, {150, 100}}, {"jpeg", {100, 100}, Fit::Decoder, {150, 100}},
        {"jpeg", {80, 60}, Fit::Decoder, {150, 100}},    {"jpeg", {60, 40}, Fit::Decoder, {75, 50}},
        {"jpeg", {160, 100}, Fit::Decoder, {300, 200}},  {"jpeg", {}, Fit::Decoder, {300, 200}},
        {"png", {60, 40}, Fit::Decoder, {300, 200}},     {"png", {60, 40}, Fit::Covering, {60, 40}},
    };
    const QString path = QDir::temp().filePath("picture");
    const auto removal = qScopeGuard([&] { QFile::remove(path); });
    for (const auto& [format, asked, fit, arrives] : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(encoded(format)) > 0);
        // Closing flushes what is buffered; without it the loader could read a file that is cut
        // short.
        file.close();
        answers.clear();
        zv::ImageLoader::loadFile(path, asked, {&owner, [this](const QImage& image) { answers << image.size(); }}, fit);
        ASSERT_TRUE(test::waitUntil([this] { return !answers.isEmpty(); }));
        EXPECT_EQ(answers.value(0), arrives) << format << " " << asked.width() << "x" << asked.height();
    }
}

TEST_F(ImageLoading, ADamagedFileIsFetchedAgain)
{
    // Put under the address before anything asks for it, so the loader finds this copy first,
    // fails to decode it and must turn to the server.
    loader().diskCache().write(server.url("a"), "damaged");
    EXPECT_EQ(load(server.url("a"), {}), QSize(400, 200));
    EXPECT_EQ(loader().diskCache().read(server.url("a"))->content, png({400, 200}));
}

TEST_F(ImageLoading, TheDiskCacheRemovesOnlyTheCopyThatWasJudged)
{
    const zv::ImageDiskCache& disk = loader().diskCache();
    disk.write(server.url("a"), "damaged");
    const std::optional<zv::IdentifiedFile> judged = disk.read(server.url("a"));
    ASSERT_TRUE(judged);
    // A download of the same picture finishes meanwhile.
    disk.write(server.url("a"), png({40, 20}));
    // The identity is that of the replaced copy, so this removes nothing. With the identity of the
    // present copy, below, the same call deletes it.
    disk.remove(server.url("a"), judged->identity);
    ASSERT_TRUE(disk.read(server.url("a")));
    EXPECT_EQ(disk.read(server.url("a"))->content, png({40, 20}));
    disk.remove(server.url("a"), disk.read(server.url("a"))->identity);
    EXPECT_FALSE(disk.read(server.url("a")));
}

TEST_F(ImageLoading, APictureThatRanOutOfTimeIsNeitherStoredNorDeletedAndCostsItOnceAtMost)
{
    const zv::ImageDiskCache& disk = loader().diskCache();
    disk.write(server.url("stored"), png({400, 200}));
    {
        // No decode can finish in a nanosecond, so each load here runs out of time. The block ends
        // before the restart, as the load after it has to succeed.
        zv::setLongestPictureDecode(std::chrono::nanoseconds(1));
        const auto restore = qScopeGuard([] { zv::setLongestPictureDecode({}); });
        for (const char* path : {"stored", "fetched", "stored", "fetched"})
            EXPECT_TRUE(load(server.url(path), {}).isEmpty()) << path;
        // The one request is for "fetched": its second load does not ask again, and "stored" was
        // tried from disk alone.
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_FALSE(disk.read(server.url("fetched")));
    }
    // The copy on disk is kept aside, and the next start asks the service, not the copy, which a whole one replaces.
    const QString stored = QFileInfo(disk.pathOf(server.url("stored"))).fileName();
    const QString folder = disk.folder();
    EXPECT_FALSE(disk.read(server.url("stored")));
    // The name of the file set aside contains the usual one, which is why a filter finds it though
    // `read` does not.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).filter(stored).size(), 1);

    test::restartClient();
    EXPECT_EQ(load(server.url("stored"), {}), QSize(400, 200));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList(stored));
}

TEST_F(ImageLoading, AWholeCopyOnDiskIsKeptWhenQuittingStopsItsDecode)
{
    // Stopping cannot be undone, so it happens in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    loader().diskCache().write(server.url("a"), png({400, 200}));
    // The child exits with 0 only if the load gave nothing and the copy is still on disk. It waits
    // for background jobs before it looks, so that a removal still under way would be noticed.
    EXPECT_EXIT(
        {
            zv::stopDecodingPictures();
            const bool answeredNothing = load(server.url("a"), {}).isEmpty();
            zv::waitForBackgroundJobs();
            std::exit(answeredNothing && loader().diskCache().read(server.url("a")) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

/// Holds all of the decodes' memory but `room` while it lives.
struct FullBudget {
    // Reserves in pieces, as one share may not exceed `kMostForOne`: with a total of 10, a most of
    // 4 and a room of 1 it would take 4, 4 and 1. `reserve` blocks while there is no room, so
    // other decodes should hold nothing when this is made.
    explicit FullBudget(qint64 room)
    {
        constexpr qint64 kMostForOne = zv::DecodeBudget::kSharedMostForOne;
        constexpr qint64 kTotal = zv::DecodeBudget::kSharedTotal;
        for (qint64 left = kTotal - room; left > 0; left -= kMostForOne)
            shares.push_back(*zv::DecodeBudget::shared().reserve(std::min(left, kMostForOne)));
    }
    std::vector<zv::DecodeBudget::Share> shares;
};

TEST_F(ImageLoading, PicturesThatFitAreDecodedWhileLargerOnesWaitForRoom)
{
    const test::LocalServer large(png({2000, 2000}));
    // Leaves 4 MiB: a large picture takes 2000 x 2000 x 4 bytes, about 16 MB, and has to wait,
    // while the small one needs 320,000 bytes and fits.
    std::optional<FullBudget> full(std::in_place, 4 << 20);
    for (int cover = 0; cover < 8; ++cover)
        ask(large.url(QString::number(cover)), {});
    // As many as the pool has threads.
    ASSERT_TRUE(test::waitUntil([] { return zv::DecodeBudget::shared().waiting() >= 4; }));
    QList<QSize> small;
    loader().load(server.url("small"), {}, {&owner, [&](const QImage& image) { small << image.size(); }});
    EXPECT_TRUE(test::waitUntil([&] { return !small.isEmpty(); }));

    full.reset();
    EXPECT_TRUE(test::waitUntil([this] { return answers.size() == 8; }));
    EXPECT_EQ(answers.count(QSize(2000, 2000)), 8);
    EXPECT_EQ(small.value(0), QSize(400, 200));
}

TEST_F(ImageLoading, ASmallPictureIsDecodedBeforeLargerOnesThatCameFirst)
{
    // Each larger than what a picture of the page in view holds, and all fitting in the budget together.
    const test::LocalServer large(png({2100, 2100}));
    QStringList answered;
    for (int cover = 0; cover < 8; ++cover) {
        loader().load(large.url(QString::number(cover)), {},
                      {&owner, [&answered](const QImage&) { answered << "large"; }});
    }
    loader().load(server.url("small"), {}, {&owner, [&answered](const QImage&) { answered << "small"; }});
    ASSERT_TRUE(test::waitUntil([&] { return answered.size() == 9; }));
    // Asked for last of nine, it must be among the first three answered. `indexOf` gives -1 for a
    // missing entry, which would pass too, but nine answers mean that it is there.
    EXPECT_LT(answered.indexOf("small"), 3) << answered.join(' ').toStdString();
}

TEST_F(ImageLoading, OneDecodeServesEveryWaiterOfAnAddress)
{
    std::optional<FullBudget> full(std::in_place, 0);
    for (const QSize size : {QSize(50, 50), QSize(200, 100), QSize(50, 50), QSize()})
        ask(server.url("a"), size);
    ASSERT_TRUE(test::waitUntil([] { return zv::DecodeBudget::shared().waiting() == 1; }));
    // Watches for a while longer, since a second decode for the same address might join the queue
    // only later.
    EXPECT_FALSE(
        test::waitUntil([] { return zv::DecodeBudget::shared().waiting() > 1; }, std::chrono::milliseconds(200)));

    full.reset();
    ASSERT_TRUE(test::waitUntil([this] { return answers.size() == 4; }));
    // The order is that of asking, and each waiter gets its own size from the one decode.
    EXPECT_THAT(answers, testing::ElementsAre(QSize(100, 50), QSize(200, 100), QSize(100, 50), QSize(400, 200)));
}

TEST_F(ImageLoading, TransfersWaitWhileTheBytesHeldForDecodingAreAtTheirLimit)
{
    // Each reply just within the largest that is read, and each decode waiting for room.
    const QByteArray heavy = png({40, 20}).leftJustified(zv::kLargestPicture - 1024, '\0');
    const test::LocalServer slow(heavy);
    std::optional<FullBudget> full(std::in_place, 0);
    constexpr int kReplies = 12;
    for (int cover = 0; cover < kReplies; ++cover)
        ask(slow.url(QString::number(cover)), {});
    ASSERT_TRUE(test::waitUntil([] { return zv::DecodeBudget::shared().waiting() == 4; }));
    // Four replies are held by waiting decodes, and the other eight transfers have not even
    // reached the server.
    EXPECT_EQ(slow.requests().size(), 4);

    full.reset();
    EXPECT_TRUE(test::waitUntil([this] { return answers.size() == kReplies; }));
    EXPECT_EQ(slow.requests().size(), kReplies);
}

TEST_F(ImageLoading, BothCachesStayWithinTheirLimits)
{
    loader().setMemoryLimit(700'000);
    for (const char* path : {"a", "b", "c"})
        load(server.url(path), {});
    // Each picture takes 400 x 200 x 4 = 320,000 bytes. Two fit under 700,000 and a third would
    // make 960,000, so the first one loaded, "a", is dropped.
    EXPECT_EQ(loader().memoryUsed(), 640'000);
    EXPECT_TRUE(loader().cached(server.url("a"), {}).isNull());

    const zv::ImageDiskCache& disk = loader().diskCache();
    QFile oldest(disk.pathOf(server.url("b")));
    ASSERT_TRUE(oldest.open(QIODevice::ReadWrite));
    // Makes "b" the oldest by its file time though it was stored after "a", so that its removal
    // shows that the time decides. The file has to be open for its time to be set.
    oldest.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
    disk.trim(2 * oldest.size());
    EXPECT_FALSE(disk.read(server.url("b")));
    EXPECT_TRUE(disk.read(server.url("a")) && disk.read(server.url("c")));

    // A lower limit takes effect at once, not only at the next downloads.
    loader().setDiskLimit(oldest.size());
    EXPECT_TRUE(test::waitUntil([&] { return QDir(disk.folder()).entryList(QDir::Files).size() == 1; }));
}

TEST_F(ImageLoading, PicturesThatNobodyWaitsForAreNotFetched)
{
    {
        // Destroyed at the end of this block, before the test waits for anything, which withdraws
        // all fifty requests.
        QObject scrolledAway;
        for (int cover = 0; cover < 50; ++cover)
            loader().load(server.url(QString::number(cover)), {}, {&scrolledAway, [](const QImage&) {}});
    }
    load(server.url("wanted"), {});
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ImageLoading, TheAddressRuleChoosesWhereAPictureComesFrom)
{
    const test::LocalServer named("not a picture");
    loader().setAddressRule(
        [&](const QString& address) { return QString(address).replace(named.url(), server.url()); });
    // The rule refers to `named` and to the fixture's server, so it must be cleared before they
    // go. Declared after `named`, this guard runs first.
    const auto restore = qScopeGuard([] { loader().setAddressRule({}); });

    EXPECT_EQ(load(named.url("cover.png"), {}), QSize(400, 200));
    EXPECT_TRUE(named.requests().isEmpty());
    // The picture is kept under the address that was asked for, not the one that the rule made of
    // it.
    EXPECT_FALSE(loader().cached(named.url("cover.png"), {}).isNull());
}

} // namespace
