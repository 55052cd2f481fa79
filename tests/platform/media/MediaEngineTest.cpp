/*
 * Checks a stream source and a media engine from outside, by what is heard, which messages arrive
 * and which requests reach a local server. The tunes rise in pitch by 100 every ten seconds, so
 * the pitch heard tells which part of a song is playing and can be held against the position the
 * engine reports. The source tests need no sound and compare raw bytes. The engine tests open a
 * song through a fixture that collects its messages, then listen to the output. Servers that
 * stall, drop or cut short stand in for a poor network, and counts under /proc show threads that
 * wake or pile up.
 */
#include "platform/Module.h"
#include "platform/media/LeanEngine.h"
#include "platform/media/MediaEngineLoader.h"
#include "platform/media/Source.h"

#include "tests/support/Desktop.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Speakers.h"
#include "tests/support/Tunes.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>
#include <gmock/gmock.h>

#include <malloc.h>

#include <atomic>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using test::Tunes;
using test::waitUntil;
using zv::MediaAddress;
using Kind = zv::MediaMessage::Kind;

namespace {

// Brings no sound of its own, so that a test can see what happens without a device; the tests that
// listen add it through a second base class.
class SilentMediaEngineTest : public testing::Test {
protected:
    void open(const MediaAddress& address, std::chrono::milliseconds start = 0ms, bool paused = false)
    {
        // Cleared before the open: clearing afterwards could lose what the new song has already
        // reported.
        messages.clear();
        engine.open(address, start, paused, [this](const zv::MediaMessage& message) {
            // The callbacks of all songs opened here write to the same list, so a late message
            // from a song already left shows up among those of the next.
            messages.append(message.kind);
            lastText = message.text;
        });
    }

    // True at once if the message came at any time since the list was last cleared. A test that
    // waits for a second message of the same kind has to clear the list first.
    bool reports(Kind kind)
    {
        return waitUntil([&] { return messages.contains(kind); });
    }

    /// A server of a tune in `pitch` whose every answer breaks off after `share` of the file.
    std::unique_ptr<test::LocalServer> cutShort(int pitch, double share)
    {
        QFile file(tunes.make("cut.mp3", pitch));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray body = file.readAll();
        const auto sent = static_cast<qsizetype>(static_cast<double>(body.size()) * share);
        // The request is not looked at, so an answer begins at the first byte of the file even
        // when a range was asked for.
        return std::make_unique<test::LocalServer>(
            [body, sent](const auto&, auto& response) { test::LocalServer::cutShort(response, body, sent); });
    }

    Tunes tunes;
    zv::MediaEngineLoader loader;
    // Bound while the fixture is being built, so the loader has to be declared above it.
    zv::MediaEngine& engine = *loader.engine();
    QList<Kind> messages;
    // The text of the latest message of any kind, so it is the error's text just as long as
    // nothing follows the error.
    QString lastText;
};

// The desktop is built before the speakers and outlives them, by the order of the members.
struct WithSound {
    test::Desktop desktop{{.sound = true}};
    test::Speakers speakers;
};

// The order of the bases matters: the desktop and speakers are there before the loader and its
// engine are made, and go after them.
class MediaEngineTest : protected WithSound, public SilentMediaEngineTest {};

/// How often each thread of this process has given way to another, by its id.
std::map<QString, qint64> threadSwitches()
{
    std::map<QString, qint64> switches;
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status("/proc/self/task/" + thread + "/status");
        // A thread may end between the listing of the folder and this open; it is then left out of
        // the result.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // Two lines match, the voluntary and the nonvoluntary switches, and are added up: 12
            // and 3 give 15. A thread that sleeps throughout keeps the same sum.
            if (line.contains("ctxt_switches:"))
                switches[thread] += line.split(':').last().trimmed().toLongLong();
        }
    }
    return switches;
}

QString threadName(const QString& thread)
{
    QFile comm("/proc/self/task/" + thread + "/comm");
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

/// Serves a song whose first connection, once `cut` bytes are sent, waits for `drop()` and is then closed, as a server
/// or proxy does with a connection held open through a long pause. Requests for a range go to `ranged`.
class DroppingServer {
public:
    using Ranged = std::function<void(qint64 from, httplib::Response&)>;

    DroppingServer(const QByteArray& body, qsizetype cut, Ranged ranged)
        : body_(body), cut_(cut), ranged_(std::move(ranged)),
          server_([this](const httplib::Request& request, httplib::Response& response) { serve(request, response); })
    {}
    // Releases a first connection that is still waiting, which would otherwise sleep on in its
    // handler while the server is being taken down.
    ~DroppingServer() { drop(); }
    // The server's handler holds a pointer to this object, which therefore must stay where it is.
    Q_DISABLE_COPY_MOVE(DroppingServer)

    void drop() { dropping_ = true; }
    QString url() const { return server_.url("song.mp3"); }
    /// The ranges asked for, in order; empty for a request without one.
    QStringList ranges() const
    {
        // Read as a constant: a list detaching its copy would read the requests while the server adds to them.
        const QList<httplib::Request> requests = server_.requests();
        QStringList ranges;
        for (const auto& request : requests)
            ranges.append(QString::fromStdString(request.get_header_value("Range")));
        return ranges;
    }

    /// A true answer to a range request, which may also be cut after `sent` bytes.
    static void sendRange(httplib::Response& response, const QByteArray& body, qint64 from, qsizetype sent = -1)
    {
        response.status = 206;
        // Names the whole rest even when fewer bytes are sent, so the receiver can tell that the
        // answer broke off. For 3145728 bytes from 1114112 on it reads "bytes
        // 1114112-3145727/3145728".
        response.set_header("Content-Range",
                            QString("bytes %1-%2/%3").arg(from).arg(body.size() - 1).arg(body.size()).toStdString());
        const QByteArray rest = body.mid(from);
        test::LocalServer::cutShort(response, rest, sent < 0 ? rest.size() : std::min(sent, rest.size()));
    }

private:
    void serve(const httplib::Request& request, httplib::Response& response)
    {
        // Set before the range is looked at, so the first answer and the later ones carry the same
        // tag and date, unless the range handler replaces them.
        response.set_header("ETag", "\"one\"");
        response.set_header("Last-Modified", "Tue, 01 Dec 2026 10:00:00 GMT");
        const std::string range = request.get_header_value("Range");
        // Skips the six characters of "bytes=", and the number ends at the dash: "bytes=1114112-"
        // gives 1114112.
        if (!range.empty())
            return ranged_(std::stoll(range.substr(6)), response);
        // The full size is announced although fewer bytes follow, which makes the closed
        // connection a broken answer instead of a short file.
        response.set_content_provider(body_.size(), "audio/mpeg", [this](size_t, size_t, httplib::DataSink& sink) {
            if (sink.write(body_.constData(), cut_)) {
                while (!dropping_)
                    std::this_thread::sleep_for(1ms);
            }
            // Returning false makes the server library give up the answer and close the
            // connection, both after a drop and when the write itself failed.
            return false;
        });
    }

    const QByteArray body_;
    const qsizetype cut_;
    const Ranged ranged_;
    // Set by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> dropping_ = false;
    // Declared last, so it is built after the members its handler reads and is destroyed before
    // them.
    test::LocalServer server_;
};

/// Takes what a source gives until it ends or fails.
QByteArray takeAll(zv::Source& source)
{
    QByteArray taken;
    char buffer[1 << 16];
    const auto drain = [&] {
        while (const qint64 count = source.take(buffer, sizeof buffer))
            taken.append(buffer, count);
    };
    // Draining within the wait makes room in the source's window; a source that is full would rest
    // and never reach its end.
    EXPECT_TRUE(waitUntil([&] {
        drain();
        return source.status() != zv::Source::Status::Flowing;
    }));
    // Bytes may have come in between the last drain and the change of status, so what is left is
    // taken once more.
    drain();
    return taken;
}

/// The bytes that the peer on this loopback port has sent to this machine and that no one has read yet.
qint64 unreadFrom(int port)
{
    qint64 unread = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Each line: number, local address, remote address, state, "tx_queue:rx_queue", all in hexadecimal.
        for (const QByteArray& line : file.readAll().split('\n')) {
            // The port is matched as four upper-case hexadecimal digits at the end of the remote
            // address, 8080 as ":1F90". That finds the receiving end of the connection; the
            // server's own end has the port in its local address. The heading line of the table
            // matches no port.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 4 &&
                fields[2].endsWith(':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0')))
                unread += fields[4].split(':').value(1).toLongLong(nullptr, 16);
        }
    }
    return unread;
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Bytes without
    // a pattern make a shifted or repeated stretch show up in a comparison.
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// One mebibyte, the amount ahead of the listener that these tests expect a source to fetch before
// it rests. Were the source's own window smaller, the waits for this much would time out.
constexpr qsizetype kWindow = qsizetype(1) << 20;

TEST(StreamSourceTest, AConnectionDroppedWhilePausedGoesOnFromTheFirstByteItLacks)
{
    const QByteArray body = noise(3 * kWindow);
    // More than the window, so that the first connection alone can fill it. With a smaller cut the
    // wait below would never be met, as the drop comes after it.
    const qsizetype cut = kWindow + (64 << 10);
    // After the cut at 1114112, 2031616 of the 3145728 bytes are left, which takes four range
    // requests: three answers of 524288 bytes and a last one of 458752.
    const qsizetype each = 512 << 10;
    // Every later answer drops as well, more often than the tries allowed in a row, but each brings something.
    DroppingServer server(body, cut,
                          [&](qint64 from, auto& response) { DroppingServer::sendRange(response, body, from, each); });
    zv::StreamSource source(server.url(), [] {});
    // The window is full, so the transfer rests until the listener takes more.
    ASSERT_TRUE(waitUntil([&] { return source.ahead() >= kWindow; }));
    server.drop();

    // Compared whole: a byte lost or repeated where a connection dropped shows, wherever it is.
    const QByteArray taken = takeAll(source);
    EXPECT_EQ(taken.size(), body.size());
    EXPECT_TRUE(taken == body);
    EXPECT_EQ(source.status(), zv::Source::Status::Ended);
    // The first request asks for no range and is listed as an empty string. Each later one must
    // start exactly where the answer before it broke off.
    QStringList expected{""};
    for (qsizetype from = cut; from < body.size(); from += each)
        expected.append(QString("bytes=%1-").arg(from));
    EXPECT_EQ(server.ranges(), expected);
}

TEST(StreamSourceTest, ASongThatOnlyWaitsFetchesItsBeginningUntilItPlays)
{
    const QByteArray body = noise(2 * kWindow);
    const test::LocalServer server(
        [&](const auto&, auto& response) { response.set_content(body.toStdString(), "audio/mpeg"); });
    // The last argument makes this a source that just waits, which holds back its fetching until
    // beginPlaying() is called.
    zv::StreamSource source(
        server.url("song.mp3"), [] {}, true);
    ASSERT_TRUE(waitUntil([&] { return source.ahead() >= kWindow / 8; }));
    // 64 KB wait unread at the source's end of the connection while it holds the same, twice in a row: a source
    // that went on fetching would have taken them.
    const int port = QUrl(server.url()).port();
    // No real amount equals -1, so the first look cannot count as unchanged.
    qint64 held = -1;
    int looks = 0;
    ASSERT_TRUE(waitUntil([&] {
        const qint64 ahead = source.ahead();
        // The exchange hands back the amount of the look before and stores the new one. Any
        // change, or too little waiting unread, sets the count back to zero.
        looks = unreadFrom(port) >= kWindow / 16 && ahead == std::exchange(held, ahead) ? looks + 1 : 0;
        return looks >= 2;
    }));
    // The beginning is thus at least 128 KB, which was waited for above, and less than 256 KB.
    EXPECT_LT(source.ahead(), kWindow / 4);

    source.beginPlaying();
    EXPECT_TRUE(waitUntil([&] { return source.ahead() >= kWindow; }));
    const QByteArray taken = takeAll(source);
    EXPECT_TRUE(taken == body);
}

TEST(StreamSourceTest, TheRestOfAnotherFileOrNoneAtAllFailsAsTheDroppedConnectionDid)
{
    const QByteArray body = noise(kWindow / 2);
    const qsizetype cut = body.size() / 3;
    const auto changed = [&](const char* header, const char* value) {
        // The header and value are copied because they are parameters of the outer function, which
        // has returned by the time a request comes. The body outlives the servers and is taken by
        // reference.
        return [=, &body](qint64 from, httplib::Response& response) {
            DroppingServer::sendRange(response, body, from);
            // The server has already set this header, and setting it again would add a second one
            // beside the first.
            response.headers.erase(header);
            response.set_header(header, value);
        };
    };
    // Apart from the last, each answer would deliver bytes, but from something that cannot be
    // proved to be the same file. Joining them to what is already there could mix two songs.
    const std::pair<const char*, DroppingServer::Ranged> cases[] = {
        {"the range is ignored",
         [&](qint64, auto& response) { response.set_content(body.toStdString(), "audio/mpeg"); }},
        {"another length", [&](qint64 from, auto& response) { DroppingServer::sendRange(response, body + "+", from); }},
        {"another tag", changed("ETag", "\"two\"")},
        {"another date", changed("Last-Modified", "Wed, 02 Dec 2026 10:00:00 GMT")},
        {"the server stays away",
         [&](qint64 from, auto& response) { DroppingServer::sendRange(response, body, from, 0); }},
    };
    for (const auto& [name, ranged] : cases) {
        SCOPED_TRACE(name);
        DroppingServer server(body, cut, ranged);
        zv::StreamSource source(server.url(), [] {});
        // Waiting for exactly the cut makes sure that all of the first part has arrived before the
        // connection goes.
        ASSERT_TRUE(waitUntil([&] { return source.ahead() == cut; }));
        server.drop();

        const QByteArray taken = takeAll(source);
        EXPECT_EQ(taken.size(), cut);
        EXPECT_TRUE(taken == body.left(cut));
        EXPECT_EQ(source.status(), zv::Source::Status::Failed);
        // What the first drop said, which is what the song fails with when nothing else is asked for.
        EXPECT_THAT(source.error().toStdString(), testing::HasSubstr(std::to_string(body.size() - cut)));
        // An answer that does not fit is given up at once: the first request and one for a range.
        // Answers that fit but bring nothing are tried three times, which makes four requests.
        EXPECT_EQ(server.ranges().size(), name == std::string_view("the server stays away") ? 4 : 2);
    }
}

TEST_F(MediaEngineTest, PlaysAndSeeksEachFormatFromFileAndStream)
{
    int pitch = 400;
    for (const QString name : {"tune.aac", "tune.m4a", "tune.mp3", "tune.flac"}) {
        // Gives each format its own pitch, 900, 1400, 1900 and 2400, so that what still sounds of
        // the format before cannot pass for the new one.
        const QString path = tunes.make(name, pitch += 500);
        for (const auto& address : {MediaAddress::file(path), MediaAddress::stream(tunes.url(name))}) {
            SCOPED_TRACE(address.text.toStdString());
            open(address);
            ASSERT_TRUE(speakers.hear(pitch));
            ASSERT_TRUE(reports(Kind::Prepared));
            // A bare AAC stream does not say how long it is; its length is a guess from its size.
            EXPECT_NEAR(engine.duration().count(), 40'000, name.endsWith(".aac") ? 10'000 : 200);

            // Two seeks in a row: the later one counts, and the position names its target at once,
            // before the seek is complete. At 23 seconds the tune has risen twice.
            engine.seek(13s);
            engine.seek(23s);
            EXPECT_EQ(engine.position(), 23s);
            EXPECT_TRUE(speakers.hear(pitch + 2 * Tunes::kRise));
            EXPECT_TRUE(reports(Kind::SeekComplete));
            EXPECT_THAT(engine.position(), testing::AllOf(testing::Gt(22500ms), testing::Lt(28s)));
        }
    }
}

TEST_F(MediaEngineTest, OnlyWhatTheSmallDecodersCannotPlayLoadsTheLargerEngine)
{
    int made = 0;
    zv::LeanEngine lean([&] {
        // Counts the attempts to make the larger engine, which is how the test sees whether it was
        // needed.
        ++made;
        auto* create = zv::loadModule<zv::MediaEngineFactory>("media-engine", "zevaCreateMediaEngine");
        return std::unique_ptr<zv::MediaEngine>(create ? create() : nullptr);
    });
    const auto play = [&](const MediaAddress& address, int pitch) {
        SCOPED_TRACE(address.text.toStdString());
        QList<Kind> heard;
        lean.open(address, 0ms, false, [&](const zv::MediaMessage& message) { heard.append(message.kind); });
        EXPECT_TRUE(speakers.hear(pitch));
        EXPECT_TRUE(waitUntil([&] { return heard.contains(Kind::Prepared); }));
        EXPECT_FALSE(heard.contains(Kind::Error));
    };
    play(MediaAddress::file(tunes.make("tune.mp3", 700)), 700);
    play(MediaAddress::stream(tunes.url("tune.mp3")), 700);
    EXPECT_EQ(lean.format().codec, "mp3");
    play(MediaAddress::stream(tunes.url(QFileInfo(tunes.make("tune.flac", 800)).fileName())), 800);
    EXPECT_EQ(lean.format().codec, "flac");
    // Neither the files nor the streams played so far have asked for the larger engine.
    EXPECT_EQ(made, 0);

    play(MediaAddress::file(tunes.make("tune.m4a", 900)), 900);
    EXPECT_EQ(made, 1);
    lean.setRate(1.25);
    // The rate is now 1.25, yet the pitch expected is the tune's own, so the change of speed must
    // not shift it. The larger engine is not made a second time.
    play(MediaAddress::file(tunes.make("other.mp3", 1100)), 1100);
    EXPECT_EQ(made, 1);
}

TEST_F(MediaEngineTest, ASeekBeyondWhatHasBeenFetchedAsksForARange)
{
    tunes.make("long.mp3", 500, 15 * Tunes::kStepSeconds);
    open(MediaAddress::stream(tunes.url("long.mp3")));
    ASSERT_TRUE(speakers.hear(500));
    const int requests = tunes.requestCount();

    // At 125 seconds the tune has risen twelve times, from 500 to 1700. The way back to 5 seconds
    // needs a request of its own, hence two more in the count below.
    for (const auto& [target, pitch] : {std::pair{125s, 1700}, std::pair{5s, 500}}) {
        // Without this the completion of the first seek would pass for that of the second.
        messages.clear();
        engine.seek(target);
        EXPECT_TRUE(speakers.hear(pitch));
        EXPECT_TRUE(reports(Kind::SeekComplete));
    }
    EXPECT_EQ(tunes.requestCount(), requests + 2);
    EXPECT_NEAR(engine.duration().count(), 150'000, 500);
}

TEST_F(MediaEngineTest, VolumeAndStartPositionHoldFromTheFirstSample)
{
    const auto tune = MediaAddress::file(tunes.make("tune.flac", 1000));
    engine.setVolume(50);
    open(tune, 25s);
    // The first sound recorded shows whether anything slipped out at full volume or from the
    // beginning of the song before the settings took hold.
    const test::Sound first = speakers.firstSound();
    EXPECT_NEAR(first.pitch, 1200, 20);
    EXPECT_NEAR(first.level, Tunes::kLevel / 2, 0.02);

    engine.close();
    // Waits until the first song has died away, as the next first sound could otherwise be its
    // remainder.
    ASSERT_TRUE(speakers.hearSilence());
    open(tune);
    // The seek follows the open without waiting for the song to be prepared, and still nothing
    // from before 35 seconds may be heard.
    engine.seek(35s);
    EXPECT_NEAR(speakers.firstSound().pitch, 1300, 20);
    EXPECT_TRUE(reports(Kind::SeekComplete));
}

TEST_F(MediaEngineTest, ASongOpenedPausedWaitsSilentAndAsleepUntilPlayed)
{
    const auto tune = MediaAddress::file(tunes.make("tune.mp3", 1000));
    const auto before = threadSwitches();
    open(tune, 25s, true);
    ASSERT_TRUE(reports(Kind::Prepared));
    EXPECT_EQ(engine.state(), zv::MediaEngine::State::Paused);
    EXPECT_FALSE(speakers.listen().isAudible());

    // The song's own thread and that of the sound server's connection wake for nothing while the song waits.
    std::map<QString, qint64> waiting;
    for (const auto& [thread, switches] : threadSwitches()) {
        // The connection's thread may have existed before the song was opened, so it is picked by
        // name; the song's own threads are those that were not there before.
        if (!before.contains(thread) || threadName(thread) == "threaded-ml")
            waiting[thread] = switches;
    }
    ASSERT_FALSE(waiting.empty());
    // Lets time pass between the two counts, in which a thread with a timer would show itself.
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(speakers.listen().isAudible());
    const auto after = threadSwitches();
    for (const auto& [thread, switches] : waiting)
        EXPECT_EQ(after.at(thread), switches) << threadName(thread).toStdString() << " woke";
    EXPECT_EQ(engine.position(), 25s);

    engine.setPaused(false);
    EXPECT_NEAR(speakers.firstSound().pitch, 1200, 20);
}

TEST_F(MediaEngineTest, PausingAgainAndAgainLosesNothing)
{
    // Leaves a second and a half at the first pitch for all six rounds before the rise at ten
    // seconds.
    open(MediaAddress::file(tunes.make("tune.mp3", 1000)), 8500ms);
    ASSERT_TRUE(speakers.hear(1000));
    for (int i = 0; i < 6; ++i) {
        // The pause goes to the song's own thread and from there to the sound server: on a busy machine the next
        // tenth of a second recorded may still hold what was played before it took hold.
        engine.setPaused(true);
        ASSERT_TRUE(speakers.hearSilence());
        const auto paused = engine.position();
        engine.setPaused(false);
        EXPECT_TRUE(speakers.hear(1000));
        EXPECT_GE(engine.position(), paused);
    }
    // Had each pause dropped what the server held, the rise would come before the position reached it.
    ASSERT_TRUE(speakers.hear(1000 + Tunes::kRise));
    EXPECT_THAT(engine.position(), testing::AllOf(testing::Ge(10s), testing::Lt(10400ms)));
}

TEST_F(MediaEngineTest, PausesAndPlaysToTheEnd)
{
    open(MediaAddress::file(tunes.make("tune.mp3", 1000)));
    ASSERT_TRUE(speakers.hear(1000));
    engine.setPaused(true);
    ASSERT_TRUE(speakers.hearSilence());
    const auto position = engine.position();
    EXPECT_FALSE(speakers.listen().isAudible());
    EXPECT_EQ(engine.position(), position);

    engine.seek(39500ms);
    // The seek has to complete while the song is still paused.
    ASSERT_TRUE(reports(Kind::SeekComplete));
    engine.setPaused(false);
    // Half a second before the end of the 40-second tune, after its third rise.
    EXPECT_NEAR(speakers.firstSound().pitch, 1300, 20);
    EXPECT_TRUE(reports(Kind::Completed));
}

TEST_F(MediaEngineTest, AStalledStreamBuffersAndRecovers)
{
    tunes.make("tune.mp3", 1000);
    tunes.stallAt(40'000);
    open(MediaAddress::stream(tunes.url("tune.mp3")));
    ASSERT_TRUE(speakers.hear(1000));
    ASSERT_TRUE(reports(Kind::BufferingStart));
    EXPECT_TRUE(speakers.hearSilence());

    tunes.flow();
    EXPECT_TRUE(reports(Kind::BufferingEnd));
    EXPECT_TRUE(speakers.hear(1000));
}

TEST_F(MediaEngineTest, AStreamCutShortPlaysWhatArrivedAndThenFails)
{
    const auto server = cutShort(1000, 0.6);
    ASSERT_TRUE(server);
    open(MediaAddress::stream(server->url("cut.mp3")));
    ASSERT_TRUE(speakers.hear(1000));
    // The server sends three fifths of the 40 seconds, up to about 24. The rise at 20 seconds is
    // therefore still to be heard before the error.
    engine.seek(19s);
    EXPECT_TRUE(speakers.hear(1200));
    EXPECT_FALSE(messages.contains(Kind::Error));
    EXPECT_TRUE(reports(Kind::Error));
    EXPECT_FALSE(messages.contains(Kind::Completed));
}

TEST_F(MediaEngineTest, ASeekBehindWhatIsKeptOfAStreamCutShortAsksForItAgain)
{
    const auto server = cutShort(1000, 0.9);
    ASSERT_TRUE(server);
    // About 36 seconds arrive, so the start at 33 lies within them, after the third rise.
    open(MediaAddress::stream(server->url("cut.mp3")), 33s);
    ASSERT_TRUE(speakers.hear(1000 + 3 * Tunes::kRise));
    engine.seek(5s);
    EXPECT_TRUE(speakers.hear(1000));
    EXPECT_FALSE(messages.contains(Kind::Error));
}

TEST_F(MediaEngineTest, AStreamPausedWhileItsConnectionDropsPlaysOnWhenResumed)
{
    QFile file(tunes.make("long.mp3", 500, 45));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray body = file.readAll();
    // The connection breaks off at about 37 of 45 seconds: after the seek to 35, so that playing
    // can start there, and before the rise at 40 that shows whether the two parts join.
    const qsizetype cut = body.size() * 37 / 45;
    DroppingServer server(body, cut,
                          [&](qint64 from, auto& response) { DroppingServer::sendRange(response, body, from); });
    open(MediaAddress::stream(server.url()));
    ASSERT_TRUE(speakers.hear(500));
    engine.seek(35s);
    ASSERT_TRUE(speakers.hear(800));
    engine.setPaused(true);
    ASSERT_TRUE(speakers.hearSilence());
    server.drop();
    // Two requests in all, so the seek to 35 seconds was met from the first connection, and the
    // second request came while the song was paused.
    ASSERT_TRUE(waitUntil([&] { return server.ranges().size() == 2; }));
    EXPECT_EQ(server.ranges().last(), QString("bytes=%1-").arg(cut));

    engine.setPaused(false);
    // Had bytes been lost or heard twice where the connection dropped, the rise would come off its place.
    ASSERT_TRUE(speakers.hear(900));
    EXPECT_THAT(engine.position(), testing::AllOf(testing::Ge(40s), testing::Lt(40400ms)));
    EXPECT_TRUE(reports(Kind::Completed));
    EXPECT_FALSE(messages.contains(Kind::Error));
}

TEST_F(MediaEngineTest, LeavingAStalledStreamNeitherWaitsNorHearsOfItAgain)
{
    tunes.make("stalled.mp3", 1000);
    const auto next = MediaAddress::file(tunes.make("next.mp3", 2000));
    tunes.stallAt(0);
    open(MediaAddress::stream(tunes.url("stalled.mp3")));
    // The request must be on its way, or the song would be left before there was anything to wait
    // for.
    ASSERT_TRUE(waitUntil([&] { return tunes.requestCount() > 0; }));

    QElapsedTimer took;
    took.start();
    open(next);
    EXPECT_TRUE(speakers.hear(2000));
    EXPECT_LT(took.elapsed(), 5000) << "the stream's time-out was waited for";
    EXPECT_FALSE(messages.contains(Kind::Error));
}

TEST_F(MediaEngineTest, FailsWithoutEverPlayingWhatIsBrokenOrLeadsElsewhere)
{
    const QString path = tunes.make("tune.flac", 1000);
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // Serves the bytes of a playable tune, so the certificate is the one reason to fail. The
    // redirect and the playlists likewise lead to a tune that would play if it were followed.
    const test::LocalServer untrusted(
        [&](const auto&, auto& response) { response.set_content(bytes.toStdString(), "audio/flac"); },
        test::LocalServer::Security::SelfSigned);
    const test::LocalServer redirecting(
        [&](const auto&, auto& response) { response.set_redirect("file://" + path.toStdString()); });
    tunes.write("list.m3u", "#EXTM3U\n" + tunes.url("tune.flac").toUtf8() + "\n");
    tunes.write("live.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:40\n#EXTINF:40,\ntune.flac\n#EXT-X-ENDLIST\n");

    for (const auto& address : {
             MediaAddress::file(tunes.write("text.mp3", QByteArray("not music ").repeated(999))),
             MediaAddress::file(tunes.write("hollow.flac", bytes.left(200) + QByteArray(50'000, 0))),
             MediaAddress::file("/no/such/file.mp3"),
             MediaAddress::file(QFileInfo(path).path()),
             MediaAddress::file(tunes.write("joined.mp3", "ffconcat version 1.0\nfile tune.flac\n")),
             MediaAddress::stream(tunes.url("missing.mp3")),
             MediaAddress::stream(tunes.url("list.m3u")),
             MediaAddress::stream(tunes.url("live.m3u8")),
             MediaAddress::stream(untrusted.url("tune.flac")),
             MediaAddress::stream(redirecting.url("tune.flac")),
             MediaAddress::stream(path),
             MediaAddress::stream("file://" + path),
             MediaAddress::stream("av://lavfi:sine"),
         }) {
        SCOPED_TRACE(address.text.toStdString());
        open(address);
        ASSERT_TRUE(reports(Kind::Error));
        EXPECT_FALSE(messages.contains(Kind::Prepared));
        EXPECT_FALSE(speakers.listen().isAudible());
    }
}

TEST_F(MediaEngineTest, ASoundDeviceThatVanishesOrAServerThatGoesAwayEndsTheSongInFailure)
{
    // Checks the exit code on each call, so that a command that failed does not leave the test
    // waiting for a message that cannot come.
    const auto pactl = [](const QStringList& arguments) {
        QProcess process;
        process.start("pactl", arguments);
        process.waitForFinished();
        EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString();
        return process.readAllStandardOutput().trimmed();
    };
    const auto tune = MediaAddress::file(tunes.make("tune.mp3", 1000));
    open(tune);
    ASSERT_TRUE(speakers.hear(1000));
    // The only device: there is none that the server could move the song to. What records it goes too.
    pactl({"unload-module", "module-null-sink"});
    EXPECT_TRUE(reports(Kind::Error));
    EXPECT_EQ(lastText, "the sound device stopped");

    // Brings a device back for the second half, where the song is paused when the server goes.
    // That comes last, since afterwards no command could reach the server.
    pactl({"load-module", "module-null-sink", "sink_name=speakers"});
    open(tune, 0ms, true);
    ASSERT_TRUE(reports(Kind::Prepared));
    pactl({"exit"});
    EXPECT_TRUE(reports(Kind::Error));
    EXPECT_EQ(lastText, "the sound device stopped");
    EXPECT_FALSE(messages.contains(Kind::Completed));
}

TEST_F(MediaEngineTest, AThousandSongsLeaveThreadsFilesAndMemoryLevel)
{
    const MediaAddress songs[] = {MediaAddress::file(tunes.make("a.flac", 500, 2)),
                                  MediaAddress::stream(tunes.url(QFileInfo(tunes.make("b.mp3", 900, 2)).fileName()))};
    const auto entries = [](const char* folder) { return std::ssize(QDir(folder).entryList()); };
    const auto play = [&](int count) {
        for (int i = 0; i < count; ++i) {
            open(songs[i % 2]);
            ASSERT_TRUE(reports(Kind::Prepared));
        }
        speakers.listen(); // lets go of what has been recorded meanwhile
    };
    // A first round lets whatever is set up once and kept come into being before the counts are
    // taken, so that it does not look like growth.
    play(20);
    const auto threads = entries("/proc/self/task");
    const auto files = entries("/proc/self/fd");
    const size_t memory = mallinfo2().uordblks;

    play(1000);
    // Songs that were let go of wind down on their own threads; on a busy machine a few are still doing so here.
    EXPECT_TRUE(waitUntil([&] {
        return entries("/proc/self/task") <= threads + 4 && entries("/proc/self/fd") <= files + 4;
    })) << entries("/proc/self/task")
        << " threads and " << entries("/proc/self/fd") << " files";
    // Allows a million bytes for a thousand songs, so a loss of somewhat more than a thousand
    // bytes per song fails the test.
    EXPECT_LE(mallinfo2().uordblks, memory + 1'000'000);
}

TEST_F(SilentMediaEngineTest, WithoutASoundDeviceASongFails)
{
    // An empty ALSA configuration defines no device. It has to be in place before the song is
    // opened.
    qputenv("ALSA_CONFIG_PATH", "/dev/null");
    open(MediaAddress::file(tunes.make("tune.mp3", 1000, 1)));
    ASSERT_TRUE(reports(Kind::Error));
    EXPECT_EQ(lastText, "no sound device could be opened");
    EXPECT_FALSE(messages.contains(Kind::Prepared));
}

} // namespace
