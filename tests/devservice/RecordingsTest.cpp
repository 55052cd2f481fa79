/*
 * Follows recordings from their making to the cache and on to players: that first listeners get
 * the same bytes as later ones, that a kill leaves no partial song, and that memory is given back.
 * The fixture starts with nothing made, so a first request both streams a song and causes its file
 * to be kept. The file gets its name only after the reply has ended, so tests that look at the
 * cache or at memory wait for it first. The last test drives Stream, on which a maker appends
 * while readers read, without a service.
 */
#include "devservice/demo/Catalogue.h"
#include "devservice/frame/Stream.h"
#include "tests/support/DevService.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QRegularExpression>

#include <future>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace devservice;
using namespace devservice::landmark;

/// Under AddressSanitizer, which keeps freed blocks for a while, the service's resident size tells of the sanitizer.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif
constexpr char kWhySkipped[] = "AddressSanitizer keeps freed blocks for a while";
/// What making a few songs, or serving a few players, may add to the service.
constexpr qint64 kMostGrowth = 16 << 20;

/// A service on a new computer, whose every tune is made on its first request.
class DevServiceRecordings : public testing::Test {
protected:
    static QString address(qint64 song, const QString& file) { return QString("audio/%1/%2").arg(song).arg(file); }

    [[nodiscard]] QStringList cached() const
    {
        // Hidden entries count too, so a leftover under a dotted name would not escape the checks.
        return QDir(service.cacheFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    test::DevService service{test::DevService::Tunes::Fresh};
};

TEST_F(DevServiceRecordings, TheFirstRequestsGetTheSameWholeFileAsLaterOnes)
{
    const struct {
        const char* file;
        const char* codec;
    } kForms[] = {{"48.aac", "aac"}, {"128.mp3", "mp3"}, {"320.mp3", "mp3"}, {"1000.flac", "flac"}};
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.file);
        const QString target = address(kLosslessSong, form.file);
        // The two requests race for a tune that is not yet made, so either may be the one that
        // starts it. Both must get right bytes.
        auto rival = std::async(std::launch::async, [&] { return service.get(target, {{"Range", "bytes=100-"}}); });
        const test::DirectReply first = service.get(target);
        const test::DirectReply ranged = rival.get();
        ASSERT_EQ(first.status, 200);
        // The length is promised in the header before the song is finished, so it has to match
        // what was then sent.
        EXPECT_EQ(first.headers["content-length"].toLongLong(), first.body.size());
        EXPECT_EQ(ranged.status, 206);
        // The range's reply names the total size as well, even if it begins while the song is
        // being made.
        EXPECT_EQ(ranged.headers["content-range"],
                  QString("bytes 100-%1/%2").arg(first.body.size() - 1).arg(first.body.size()));
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole songs.
        EXPECT_TRUE(ranged.body == first.body.mid(100));
        EXPECT_TRUE(service.get(target).body == first.body) << "as kept";

        // ffprobe prints the codec on the first line and the duration on the last. It reads from
        // the service's address, so the file is judged as a player would get it.
        const QStringList facts =
            test::output("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name:format=duration", "-of",
                                     "csv=p=0", service.url(target)})
                .split('\n');
        EXPECT_EQ(facts.first(), form.codec);
        // The lossless song plays tune 0. The tolerance leaves room for the padding that lossy
        // codecs add.
        EXPECT_NEAR(facts.last().toDouble(), secondsOfTune(0), 0.2);
    }
}

TEST_F(DevServiceRecordings, AKilledServiceLeavesNothingHalfMadeAndStaleFilesGoAtTheStart)
{
    // The leftovers are planted while the service is down, because it is the next start that has
    // to sweep them: a work folder with its content, a finished-looking song and a lock.
    service.stop();
    const QDir cache(service.cacheFolder());
    ASSERT_TRUE(cache.mkpath("tune1-34-320.mp3.UbUwAk"));
    for (const char* name : {"tune1-34-320.mp3.UbUwAk/audio", "tune1-3-128.mp3", "tune1-3-128.mp3.lock"}) {
        QFile file(cache.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("part of a song");
    }
    service.start();
    EXPECT_EQ(cached(), QStringList{});

    // Cut off while the song is still being encoded: the first bytes come long before the last.
    httplib::Client client("127.0.0.1", service.port());
    qint64 received = 0;
    client.Get(("/" + address(kLosslessSong, "320.mp3")).toStdString(), [&](const char*, size_t length) {
        received += qint64(length);
        // Returning false makes the client give up after the first piece, while the encoder is
        // still at work.
        return false;
    });
    ASSERT_GT(received, 0);
    service.kill();
    // The lock's file is all that may remain; no part of the song stays behind under any name.
    EXPECT_EQ(cached(), QStringList{"tune3-0-320.mp3.lock"});

    service.start();
    // The lock left by the killed service must not keep the song from being made anew.
    const test::DirectReply whole = service.get(address(kLosslessSong, "320.mp3"));
    EXPECT_EQ(whole.headers["content-length"].toLongLong(), whole.body.size());
    QFile kept(cache.filePath("tune3-0-320.mp3"));
    // It is named just after its last byte has gone out.
    ASSERT_TRUE(test::waitUntil([&] { return kept.exists(); }));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == whole.body);
}

TEST_F(DevServiceRecordings, WhatMakingASongTookIsGivenBackOnceItIsKept)
{
    if (kIsSanitized)
        GTEST_SKIP() << kWhySkipped;
    const auto make = [&](qint64 song, const char* file) {
        // The pattern is tied to the end of the name, so locks such as "tune3-0-320.mp3.lock" do
        // not count as kept songs.
        const auto kept = [&] { return cached().filter(QRegularExpression(R"(\.(flac|mp3|aac)$)")).size(); };
        const qsizetype before = kept();
        ASSERT_EQ(service.get(address(song, file)).status, 200) << file;
        // The reply can end before the file is kept, and memory measured in between would still
        // include the song.
        ASSERT_TRUE(test::waitUntil([&] { return kept() > before; })) << file;
    };
    // Its samples and its file are in memory while a song is made, far more than what the service needs to go on.
    ASSERT_NO_FATAL_FAILURE(make(kLosslessSong, "1000.flac"));
    // Measured after one song, so that what the service sets up for its first one is not counted
    // as growth.
    const qint64 before = service.residentBytes();
    ASSERT_NO_FATAL_FAILURE(make(kHighQualitySong, "320.mp3"));
    ASSERT_NO_FATAL_FAILURE(make(kStandardQualitySong, "128.mp3"));
    ASSERT_NO_FATAL_FAILURE(make(kLowQualitySong, "48.aac"));
    // The limit of 16 MiB holds for the three songs together, not for each.
    EXPECT_LT(service.residentBytes() - before, kMostGrowth);
}

/// A player that asks for a song from `first` on and, once the reply has begun, pauses: it reads no more and keeps the
/// connection open, which the service allows for an hour.
class PausedPlayer {
public:
    // Returns once the head has been read. If connecting, sending or receiving fails, the head
    // stays empty or incomplete, which the caller must check through head().
    PausedPlayer(int port, const QString& target, qint64 first)
        : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const timeval patience{.tv_sec = 60, .tv_usec = 0};
        // Without a time limit, a service that never answers would block the loop below for good.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(quint16(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const QByteArray request = QString("GET /%1 HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=%2-\r\n\r\n")
                                       .arg(target)
                                       .arg(first)
                                       .toLatin1();
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            send(socket_, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
            return;
        // A byte at a time, so that nothing of the body is taken.
        for (char byte = 0; !head_.endsWith("\r\n\r\n") && recv(socket_, &byte, 1, 0) == 1;)
            head_.append(byte);
    }
    // The object owns its socket; a copy would close the same descriptor a second time.
    PausedPlayer(const PausedPlayer&) = delete;
    PausedPlayer& operator=(const PausedPlayer&) = delete;
    ~PausedPlayer() { close(socket_); }

    [[nodiscard]] const QByteArray& head() const { return head_; }

private:
    const int socket_;
    QByteArray head_;
};

TEST(DevServiceKeptRecordings, APausedPlayerKeepsNoMoreOfTheSongInMemoryThanAPiece)
{
    if (kIsSanitized)
        GTEST_SKIP() << kWhySkipped;
    constexpr int kPlayers = 16;
    test::DevService service;
    const QString target = QString("audio/%1/1000.flac").arg(kLosslessSong);
    const QByteArray whole = service.get(target).body;
    // Sixteen copies must exceed 64 MiB, so the song has to be larger than 4 MiB. Copies held by
    // the players would then go far beyond the allowed 16 MiB.
    ASSERT_GT(kPlayers * whole.size(), 4 * kMostGrowth) << "so that players who each kept the song would show";
    ASSERT_TRUE(
        test::waitUntil([&] { return !QDir(service.cacheFolder()).entryList({"tune*-0-1000.flac"}).isEmpty(); }));

    const qint64 before = service.residentBytes();
    // Players can be neither copied nor moved, hence the pointers. The vector keeps their
    // connections open until the test ends.
    std::vector<std::unique_ptr<PausedPlayer>> players;
    for (int index = 0; index < kPlayers; ++index) {
        players.push_back(std::make_unique<PausedPlayer>(service.port(), target, index * 1000));
        // Even the player that starts at byte 0 sends a range, so 206 is right for all of them.
        ASSERT_TRUE(players.back()->head().startsWith("HTTP/1.1 206 ")) << players.back()->head().toStdString();
    }
    // Shared among 16 players, the limit allows about 1 MiB each.
    EXPECT_LT(service.residentBytes() - before, kMostGrowth);

    // The end of a range is inclusive, so this asks for exactly 100,000 bytes. It also shows that
    // paused players do not hold up others.
    const test::DirectReply ranged = service.get(target, {{"Range", "bytes=1000000-1099999"}});
    EXPECT_TRUE(ranged.body == whole.mid(1'000'000, 100'000)) << "read from the kept file";
}

TEST(DevServiceStream, AMakerThatBreaksItsPromiseFailsTheReaders)
{
    Stream short_(10);
    short_.append("0123");
    // A read gives what is there and does not wait to fill the 100 bytes asked for.
    EXPECT_EQ(short_.read(2, 100), "23");
    EXPECT_FALSE(short_.finish());
    EXPECT_EQ(short_.read(0, 4), "0123") << "what was made stays readable";
    // Byte 4 was promised but will not come, so the reader gets an exception rather than an empty
    // result that could pass for the end.
    EXPECT_THROW((void)short_.read(4, 6), std::runtime_error);

    Stream long_(3);
    long_.append("0123");
    // One byte too many spoils the stream as a whole: even the three promised bytes can no longer
    // be read.
    EXPECT_THROW((void)long_.read(0, 3), std::runtime_error);

    // The last two bytes are given beforehand and sit at offset 6 - 2 = 4. Only the first four are
    // then left to append.
    Stream ended(6, "45");
    EXPECT_EQ(ended.read(4, 2), "45") << "before the rest is made";
    ended.append("0123");
    EXPECT_TRUE(ended.finish());
    EXPECT_EQ(ended.read(0, 6), "012345");

    Stream unsized;
    // The size is unknown until finish(), so size() may have to wait and is called on another
    // thread.
    auto size = std::async(std::launch::async, [&] { return unsized.size(); });
    unsized.append("01234");
    unsized.finish();
    EXPECT_EQ(size.get(), 5);
}

} // namespace
