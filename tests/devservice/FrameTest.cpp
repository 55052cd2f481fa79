/*
 * Exercises what lies beneath the endpoints: query deciphering, byte ranges, injected faults,
 * statistics, registration, storage, and starting and stopping. The fixture's tests talk to a
 * fresh service over HTTP and look at what it recorded. The tests outside the fixture make their
 * own objects, since they kill the service on purpose or need none. Faults and recorded requests
 * stay in the service between calls, so tests that use several rounds limit or clear them.
 */
#include "comm/coding/XorScrambler.h"
#include "devservice/frame/Store.h"
#include "devservice/frame/Wire.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Wait.h"

#include <gtest/gtest-spi.h>

#include <csignal>
#include <future>

namespace {

using namespace devservice;
using namespace std::chrono_literals;
using Kind = Fault::Kind;

class DevServiceFrame : public testing::Test {
protected:
    /// Makes "digits" answer with ten known bytes.
    void serveDigits() { service.addFault({.match = "digits", .kind = Kind::Reply, .body = "0123456789"}); }

    test::DevService service;
};

TEST_F(DevServiceFrame, DeciphersQueriesWhosePlusSignsAreNotBlanks)
{
    // The word holds an escaped ampersand, a bare plus and an escaped character; the plus must
    // come back as a plus. The long pad makes it likely that the cipher text has a plus too, which
    // the assertion below insists on, since the test would otherwise prove nothing.
    const QByteArray plain = "user=1&type=getconfig&word=a%26b+%E6%AD%8C&pad=" +
                             QByteArray("0123456789abcdefghijklmnopqrstuvwxyz_").repeated(9);
    const QByteArray cipher = wire::encipher(plain, wire::catalogueKey());
    ASSERT_TRUE(cipher.contains('+'));

    const QByteArray reply = QByteArray::fromBase64(service.get("mobi.s?f=zeva&q=" + cipher).body);
    EXPECT_TRUE(reply.contains("'appStoreReview':false"));
    EXPECT_TRUE(reply.contains("\xd2\xf4\xc0\xd6")) << "音乐 in GB18030";
    ASSERT_EQ(service.requests().size(), 1);
    EXPECT_EQ(service.requests()[0].params["word"], "a&b+歌");
    // A query enciphered with another key is refused, not answered with a default page.
    EXPECT_EQ(service.get("mobi.s?f=zeva&q=" + wire::encipher(plain, "wrongkey")).status, 404);
}

TEST_F(DevServiceFrame, AnswersByteRanges)
{
    serveDigits();
    // With ten bytes to serve, an end past the last byte is clipped to 9, "-2" means the last two,
    // and a start at 10 gives 416 with the size alone. Several ranges at once are answered with
    // the whole body and status 200.
    const struct {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    } cases[] = {
        {"bytes=0-", 206, "0123456789", "bytes 0-9/10"},
        {"bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"bytes=7-99", 206, "789", "bytes 7-9/10"},
        {"bytes=-2", 206, "89", "bytes 8-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},
        {"bytes=0-1,4-5", 200, "0123456789", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.range);
        const test::DirectReply reply = service.get("digits", {{"Range", each.range}});
        EXPECT_EQ(reply.status, each.status);
        EXPECT_EQ(reply.body, each.body);
        EXPECT_EQ(reply.headers["content-range"], each.contentRange);
    }
}

TEST_F(DevServiceFrame, FaultsHitMatchingRequestsAsOftenAsAsked)
{
    const QByteArray whole = service.get("").body;
    const auto despite = [&](Fault fault, const QMap<QString, QString>& headers = {}) {
        // One use each, so that a fault is spent by the request that follows and does not spill
        // into the next check.
        fault.times = 1;
        service.addFault(fault);
        return service.get("", headers);
    };
    EXPECT_EQ(despite({.kind = Kind::Fail, .status = 503}).status, 503);
    // Status 0 means that the client got no complete reply.
    EXPECT_EQ(despite({.kind = Kind::Drop}).status, 0);
    EXPECT_EQ(despite({.kind = Kind::Cut}).status, 0);
    EXPECT_EQ(despite({.kind = Kind::Empty}).body, "");
    EXPECT_EQ(despite({.kind = Kind::Trickle, .delayMs = 1, .bytes = 7}).body, whole);
    EXPECT_EQ(despite({.kind = Kind::IgnoreRange}, {{"Range", "bytes=3-"}}).body, whole);
    const QByteArray corrupt = despite({.kind = Kind::Corrupt}).body;
    EXPECT_EQ(corrupt.size(), whole.size());
    EXPECT_NE(corrupt, whole);
    // This fault matches no request here, so it stays unspent; it comes last among them for the
    // sake of clarity only.
    EXPECT_EQ(despite({.match = "elsewhere"}).body, whole);
    EXPECT_EQ(service.post("_control/faults", R"({"kind":"unheard of"})").status, 400);
}

TEST_F(DevServiceFrame, ClearingFaultsReleasesWaitingRequests)
{
    for (const Kind kind : {Kind::Hold, Kind::Stall, Kind::Slow}) {
        // Otherwise the request of the round before would satisfy the wait below at once.
        service.clearRequests();
        // Ten minutes is far longer than the test should run, so a reply soon after clearFaults()
        // shows that the clearing released it.
        service.addFault({.kind = kind, .delayMs = 600'000});
        auto reply = std::async(std::launch::async, [&] { return service.get(""); });
        // The faults may be cleared only after the request has arrived; cleared earlier, they
        // would never hold it.
        EXPECT_TRUE(test::waitUntil([&] { return !service.requests().isEmpty(); }));
        EXPECT_EQ(reply.wait_for(30ms), std::future_status::timeout);
        service.clearFaults();
        EXPECT_EQ(reply.get().status, 200);
    }
}

TEST_F(DevServiceFrame, DecodesStatisticsLinesSentBackToBack)
{
    const QByteArray longLine = "2<ACT:" + QByteArray(9'000, 'x') + '>';
    // Each line is encoded by itself with its closing zero byte, so padding can stand in the
    // middle of the body: "abc" becomes four bytes and ends in "==". The decoder has to carry on
    // after it.
    const auto encoded = [](const QByteArray& line) { return (line + '\0').toBase64(); };
    EXPECT_EQ(service.post("music.yl?iscompress=", encoded("abc") + encoded(longLine) + encoded("歌")).status, 200);
    EXPECT_EQ(service.statistics(), QStringList({"abc", longLine, "歌"}));
    EXPECT_EQ(service.post("music.yl?iscompress=", "!!!!").status, 400);
}

TEST_F(DevServiceFrame, GivesEachInstallationOneLastingId)
{
    const auto idOf = [&](const QByteArray& mac) {
        // The Base64 text is preceded by its own length, as the request format wants.
        const QByteArray text = XorScramble("uid=&mac=" + mac, wire::registrationKey()).toBase64();
        return service.get(QString("regsvr.auth?%1&%2").arg(text.size()).arg(text)).body;
    };
    const QByteArray first = idOf("one");
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex("ID=[1-9][0-9]+"));
    EXPECT_NE(idOf("two"), first);

    service.stop();
    EXPECT_EQ(service.get("").status, 0);
    service.start();
    // The id survives the restart, so it cannot live in the service's memory alone.
    EXPECT_EQ(idOf("one"), first);
}

TEST_F(DevServiceFrame, RefusesAPortThatIsTaken)
{
    test::Process second(test::builtProgram("zeva-devservice"), {"--port", QString::number(service.port())}, true);
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);
}

/// Ends the service behind the test's back, as a crash or a sanitizer's report would.
void crash(const test::DevService& service)
{
    // SIGKILL cannot be caught, so the service has no chance to end in order.
    ASSERT_EQ(::kill(static_cast<pid_t>(service.processId()), SIGKILL), 0);
}

TEST(DevServiceEnd, AServiceThatEndsBadlyFailsItsTestWhenStoppedOrAtTheTestsEnd)
{
    // The service is made inside the statement, so that its failure is raised while the macro is
    // listening. The first case reports it from stop(), the second from the destructor.
    EXPECT_NONFATAL_FAILURE(
        {
            test::DevService service;
            crash(service);
            service.stop();
        },
        "zeva-devservice was ended by a signal");
    EXPECT_NONFATAL_FAILURE(
        {
            const test::DevService service;
            crash(service);
        },
        "zeva-devservice was ended by a signal");
}

TEST(DevServiceStore, KeepsDocumentsAndReportsFailedWrites)
{
    const QTemporaryDir folder;
    // This is 2^53 + 1, which a double cannot hold: a detour through one would give ...992.
    // Separate Store objects write and read it, so it has to pass through the folder.
    const auto addUser = [](QJsonObject& document) { document["id"] = 9'007'199'254'740'993LL; };
    Store(folder.path()).update("users", addUser);
    EXPECT_EQ(Store(folder.path()).read("users")["id"].toInteger(), 9'007'199'254'740'993LL);

    Store nowhere(folder.filePath("missing"));
    // A write that cannot be done throws, while reading a document that does not exist gives an
    // empty object.
    EXPECT_THROW(nowhere.update("users", addUser), std::runtime_error);
    EXPECT_TRUE(nowhere.read("users").isEmpty());
}

} // namespace
