/*
 * Tests the HTTP transport against local servers whose handlers redirect, cut, trickle or stall
 * their replies on demand. Simple cases go through fetchAndWait(), which blocks for the reply,
 * often by way of errorCode(), which reduces it to one number. Cases that pause, cancel or count
 * replies call fetch() with an Inbox instead. What was really sent is read back from the requests
 * that the server recorded.
 */
#include "platform/http/Fetch.h"
#include "tests/support/Inbox.h"
#include "tests/support/LocalServer.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <future>

using namespace std::chrono_literals;
using namespace zv::http;
using test::LocalServer;

namespace {

// Success gives 0, so a table of cases can hold successes and failures in one column; an HTTP
// status such as 404 comes back as a code too.
int errorCode(const Request& request)
{
    const Reply reply = fetchAndWait(request);
    return reply.error ? reply.error->code : 0;
}

TEST(Transport, SendsTheAddressAsItStandsAndAPostAsAForm)
{
    LocalServer server("answer");
    // Large, because some clients announce a big body with an Expect header and wait for a
    // go-ahead; the last check wants none.
    const QByteArray body(2'000'000, 'x');
    // The line break in the header value would begin a second header, X-Forged, if it were sent as
    // it stands.
    std::ignore =
        fetchAndWait({.url = server.url("a?&q=a+b/c==&&k=歌 %41"), .headers = {{"X-Note", "one\r\nX-Forged: two"}}});
    const Reply reply = fetchAndWait({.url = server.url(), .method = Method::Post, .body = "a=1"});
    std::ignore =
        fetchAndWait({.url = server.url(), .method = Method::Post, .body = body, .headers = {{"Content-Type", "a/b"}}});

    EXPECT_EQ(reply.body, "answer");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3);
    // Only what cannot stand in an address is escaped: the character becomes its three UTF-8 bytes
    // and the space %20, while the empty parameters, the plus sign and the existing %41 stay as
    // written.
    EXPECT_EQ(seen[0].target, "/a?&q=a+b/c==&&k=%E6%AD%8C%20%41");
    EXPECT_FALSE(seen[0].has_header("X-Forged"));
    EXPECT_EQ(seen[1].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[2].body.size(), body.size());
    EXPECT_FALSE(seen[2].has_header("Expect"));
}

TEST(Transport, FollowsRedirectsInflatesAndKeepsNoCookies)
{
    const std::string text(5000, 'z');
    LocalServer server([&](const auto& request, auto& response) {
        response.set_header("Set-Cookie", "id=1");
        if (request.path == "/old")
            response.set_redirect("/new");
        else
            response.set_content(text, "text/plain");
    });
    test::Inbox<Reply> inbox;
    fetch({.url = server.url("old")}, inbox.callback());

    const Reply reply = inbox.next();
    EXPECT_EQ(reply.body.toStdString(), text);
    EXPECT_EQ(reply.head.headers.value("content-encoding"), "gzip");
    // For this compressed reply the head gives 0, not a compressed size that would disagree with
    // the 5000 bytes delivered.
    EXPECT_EQ(reply.head.contentLength, 0);
    EXPECT_EQ(reply.head.url, server.url("new"));
    // The reply from /old set a cookie, which must not come back with the request for /new.
    EXPECT_FALSE(server.requests().last().has_header("Cookie"));
}

TEST(Transport, NamesEachKindOfFailure)
{
    // Any path but /cut and /missing redirects: to the address in "to" if there is one, else to
    // /loop, which leads back to itself.
    LocalServer server([](const auto& request, auto& response) {
        if (request.path == "/cut")
            LocalServer::cutShort(response, "0123456789", 4);
        else if (request.path == "/missing")
            response.status = 404;
        else
            response.set_redirect(request.get_param_value("to").empty() ? "/loop" : request.get_param_value("to"));
    });
    const LocalServer untrusted([](const auto&, auto&) {}, LocalServer::Security::SelfSigned);

    // A redirect to a file or FTP address has to fail just as a file address asked for directly
    // does, so that no server can lead the client there. An address that is empty or cannot be
    // parsed has its own code.
    const std::pair<QString, int> cases[] = {
        {server.url("cut"), kConnectionLost},
        {server.url("missing"), 404},
        {server.url("loop"), kTooManyRedirects},
        {server.url("?to=file:///etc/passwd"), kUnsupportedUrl},
        {server.url("?to=ftp://127.0.0.1:1/"), kUnsupportedUrl},
        {"file:///etc/passwd", kUnsupportedUrl},
        {"", kBadUrl},
        {"http://[", kBadUrl},
        {test::refusingUrl(), kCannotConnect},
        {untrusted.url(), kCertificateUntrusted},
    };
    for (const auto& [url, code] : cases)
        EXPECT_EQ(errorCode({.url = url}), code) << url.toStdString();
    // The certificate is refused during the handshake, before any request is sent, so the handler
    // has seen none.
    EXPECT_TRUE(untrusted.requests().isEmpty());
}

// Trust comes from the system's store unless the environment names certificates, as for OpenSSL's own tools.
TEST(Transport, TrustsWhatTheEnvironmentNamesAndElseTheSystemsStore)
{
    const LocalServer certified([](const auto&, auto& response) { response.set_content("ok", "text/plain"); },
                                LocalServer::Security::Certified);
    const LocalServer selfSigned([](const auto&, auto&) {}, LocalServer::Security::SelfSigned);
    struct Case {
        QString file;
        QString folder;
        int certifiedCode;
    };
    // An empty variable counts as not set, and a missing file adds no trust. The folder variable
    // is a list separated by colons, in which a missing folder does not spoil the ones after it.
    const Case cases[] = {
        {{}, {}, kCertificateUntrusted},
        {"/nowhere/authority.pem", {}, kCertificateUntrusted},
        {test::authorityFile(), {}, 0},
        {{}, test::authorityFolder(), 0},
        {{}, "/nowhere:" + test::authorityFolder(), 0},
    };
    // The variables belong to the whole process, so tests that run later would inherit them.
    const auto restore = qScopeGuard([] {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    });
    for (const auto& [file, folder, certifiedCode] : cases) {
        qputenv("SSL_CERT_FILE", file.toUtf8());
        qputenv("SSL_CERT_DIR", folder.toUtf8());
        const std::string label = (file + ' ' + folder).toStdString();
        EXPECT_EQ(errorCode({.url = certified.url()}), certifiedCode) << label;
        // Refused in every case: naming an authority must not turn checking off for other servers.
        EXPECT_EQ(errorCode({.url = selfSigned.url()}), kCertificateUntrusted) << label;
    }
}

/// A body of `length` bytes, one every `pause`.
LocalServer::Handler trickling(size_t length, std::chrono::milliseconds pause)
{
    return [=](const auto&, httplib::Response& response) {
        // The server calls this again until the whole length has been written, so one byte for
        // each call, after a pause, makes the trickle.
        response.set_content_provider(length, "audio/mpeg", [pause](size_t, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            return sink.write("x", 1);
        });
    };
}

TEST(Transport, TimesOutOnSilenceAndOnATrickleButNotOnASlowReply)
{
    // The 30 bytes take about 750 ms, longer than the silence time-out, but no gap comes near 500
    // ms and some 40 bytes a second is well above 10.
    LocalServer slow(trickling(30, 25ms));
    EXPECT_EQ(errorCode({.url = slow.url(), .silenceTimeout = 500ms, .slowestBytesPerSecond = 10}), 0);

    // Each byte comes well inside the silence time-out, but too few come in a second.
    LocalServer trickle(trickling(1000, 200ms));
    QElapsedTimer stopwatch;
    stopwatch.start();
    // One byte every 200 ms makes 5 a second against the 100 asked for. The whole body would take
    // 200 s, so ending within 10 s shows that the transfer was given up.
    EXPECT_EQ(errorCode({.url = trickle.url(), .silenceTimeout = 1s, .slowestBytesPerSecond = 100}), kTimedOut);
    EXPECT_LT(stopwatch.elapsed(), 10'000);

    // The handler refers to the server being constructed, which works because it runs only once a
    // request comes in.
    LocalServer stalled([&](const auto&, auto& response) { stalled.stallMidway(response, "0123456789", 4); });
    EXPECT_EQ(errorCode({.url = stalled.url(), .silenceTimeout = 50ms}), kTimedOut);
}

TEST(Transport, RefusesABodyLargerThanTheRequestTakes)
{
    const std::string text(100'000, 'z');
    LocalServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/chunked") {
            response.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
                // Ten writes of 10,000 bytes make up the text; at offset 100,000 done() ends the
                // body, and the true after it tells the server that nothing failed.
                return offset < text.size() ? sink.write(text.data(), 10'000) : (sink.done(), true);
            });
        } else {
            // Compressed on the way, so only the inflated length can tell.
            response.set_content(text, request.path == "/plain" ? "audio/mpeg" : "text/plain");
        }
    });

    // The limit is inclusive: 99,999 is one byte short of the text and fails, while 100,000 just
    // fits.
    const std::pair<const char*, qint64> cases[] = {{"plain", 99'999}, {"chunked", 99'999}, {"inflated", 99'999}};
    for (const auto& [path, largest] : cases) {
        EXPECT_EQ(errorCode({.url = server.url(path), .largestBody = largest}), kTooLarge) << path;
        const Reply whole = fetchAndWait({.url = server.url(path), .largestBody = largest + 1});
        EXPECT_EQ(whole.body.size(), text.size()) << path;
    }
    // Zero means no limit, not an empty body.
    EXPECT_EQ(fetchAndWait({.url = server.url("chunked"), .largestBody = 0}).body.size(), text.size());
}

TEST(Transport, APausedTransferWaitsAndACancelledOneIsNeverHeardOf)
{
    LocalServer server("answer");
    // Holding the replies back lets the test wait until both requests have arrived, so that
    // cancel() and pause() surely meet transfers under way.
    server.hold();
    test::Inbox<Reply> cancelled, paused;
    const Transfer first = fetch({.url = server.url()}, cancelled.callback());
    const Transfer second = fetch({.url = server.url()}, paused.callback());
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 2; }));

    first.cancel();
    second.pause();
    std::ignore = fetchAndWait({.url = test::refusingUrl()}); // The transport has gone round since.
    server.release();
    // This later request runs to its end, so the paused reply has had its chance to arrive when
    // the count is checked.
    EXPECT_TRUE(fetchAndWait({.url = server.url()}).ok());
    EXPECT_EQ(paused.count(), 0);

    second.resume();
    EXPECT_EQ(paused.next().body, "answer");
    EXPECT_EQ(cancelled.count(), 0);
}

TEST(Transport, QuittingEndsTransfersAtOnceAndFreesThoseWhoWait)
{
    LocalServer server("answer");
    server.hold();
    auto waiting = std::async(std::launch::async, [&] { return errorCode({.url = server.url()}); });
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 1; }));

    QElapsedTimer stopwatch;
    stopwatch.start();
    // The other thread is blocked inside fetchAndWait() with no reply coming, so it returns soon
    // only if shutting down cancels its transfer. A request made afterwards has to fail with the
    // same code and not hang.
    Transport::shared().shutDown();
    EXPECT_EQ(waiting.get(), kCancelled);
    EXPECT_EQ(errorCode({.url = server.url()}), kCancelled);
    EXPECT_LT(stopwatch.elapsed(), 5000) << "it waited for the time-out";
}

} // namespace
