/*
 * Runs downloads against local HTTP servers and checks what their observers end up with. An
 * observer stores the chunks it is told of, and a test waits for its final status before it
 * compares the bytes. Plain requests and songs go through two managers with separate limits.
 * Holding or stalling a server, or suspending the downloader, fixes the moment at which transfers
 * queue, join or stop.
 */
#include "comm/transfer/ZVDownloader.h"
#include "comm/transfer/ZVDownloadManager.h"
#include "platform/http/Fetch.h"
#include "tests/support/Home.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using test::LocalServer;

namespace {

const QByteArray kSong = QByteArray("0123456789abcdefghij").repeated(500);

/// Keeps the bytes as a download task keeps its partial file.
struct Observer : IDownloadObserver {
    void notifyDownloadStart(qint64 expectedSize, qint64 offset) override
    {
        // The offset is where the server's bytes begin, not always what was asked for: when a
        // server ignores the range it is 0, and the kept part is dropped here before the whole
        // reply is appended.
        file.truncate(offset);
        total = offset + expectedSize;
    }
    void notifyProgress(const QByteArray& chunk, qint64) override { file += chunk; }
    void notifyDownloadStatus(DownloadStatus now, const std::optional<zv::http::Error>& error) override
    {
        errorCode = error ? error->code : 0;
        // Stored last: a thread that sees a final status in this atomic also sees errorCode and
        // file.
        status = now;
    }
    bool ends() const
    {
        return test::waitUntil([this] { return status >= DownloadStatus::Completed; });
    }

    QByteArray file;
    qint64 total = 0;
    int errorCode = 0;
    std::atomic<DownloadStatus> status = DownloadStatus::None;
};

std::shared_ptr<Observer> request(const QString& url, const QByteArray& body = {})
{
    auto observer = std::make_shared<Observer>();
    const auto method = body.isEmpty() ? HttpMethodType::Get : HttpMethodType::Post;
    ZVDownloadManager::shareDownloadManager().startDownload(url, method, observer, 0, body);
    return observer;
}

std::shared_ptr<Observer> downloadSong(const QString& url, const QByteArray& kept = {})
{
    auto observer = std::make_shared<Observer>();
    observer->file = kept;
    ZVDownloadManager::shareDownloadManager2DownloadMusic().startDownload2DownloadMusic(url, HttpMethodType::Get,
                                                                                        observer, kept.size());
    return observer;
}

bool hasSeen(const LocalServer& server, qsizetype count)
{
    return test::waitUntil([&] { return server.requests().size() >= count; });
}

/// The path says how the server treats "Range".
void serveSong(const httplib::Request& request, httplib::Response& response)
{
    // std::size counts the terminating zero, so 6 characters are skipped, just "bytes="; stol then
    // stops at the '-', and "bytes=4096-" gives 4096.
    qsizetype first = std::stol(request.get_header_value("Range").substr(std::size("bytes")));
    const qsizetype end = request.path == "/capped" ? first + 100 : kSong.size();
    if (request.path == "/deaf")
        return response.set_content(kSong.toStdString(), "audio/mpeg");
    // Starts too early: asked for 4096 it sends from 2048, and says so; asked for 0 it is right,
    // so a second request from 0 succeeds.
    if (request.path == "/misplaced")
        first /= 2;
    response.status = first < kSong.size() ? 206 : 416;
    response.set_header("Content-Range",
                        QString("bytes %1-%2/%3").arg(first).arg(end - 1).arg(kSong.size()).toStdString());
    response.set_content(kSong.mid(first, end - first).toStdString(), "audio/mpeg");
}

TEST(ZVDownloader, AResumedDownloadIsIdenticalHoweverTheServerTreatsRanges)
{
    struct Case {
        const char* path;
        QByteArray kept;
        qsizetype requests;
    };
    // A reply at the wrong offset and a 416 for 10008 kept bytes, more than the song's 10000, each
    // cost a second request from the start. A server that ignores the range needs none, as its
    // first reply is already whole.
    const Case cases[] = {{"honest", {}, 1},
                          {"honest", kSong.first(4096), 1},
                          {"deaf", kSong.first(4096), 1},
                          {"misplaced", kSong.first(4096), 2},
                          {"honest", kSong + "too long", 2}};
    for (const auto& [path, kept, requests] : cases) {
        SCOPED_TRACE(testing::Message() << path << " from " << kept.size());
        const LocalServer server(serveSong);
        const auto song = downloadSong(server.url(path), kept);
        ASSERT_TRUE(song->ends());
        EXPECT_EQ(song->status, DownloadStatus::Completed);
        EXPECT_TRUE(song->file == kSong);
        EXPECT_EQ(song->total, kSong.size());
        ASSERT_EQ(server.requests().size(), requests);
        EXPECT_EQ(server.requests()[0].get_header_value("Range"), "bytes=" + std::to_string(kept.size()) + '-');
    }
}

TEST(ZVDownloader, WhatIsNotTheWholeReplyFails)
{
    LocalServer server([&](const auto& request, auto& response) {
        if (request.path == "/capped")
            return serveSong(request, response);
        if (request.path == "/cut")
            return LocalServer::cutShort(response, kSong, 100);
        response.status = std::stoi(request.path.substr(1));
        // A 304 has no body. For the 404 the text is sent, yet the observer must receive 0 bytes
        // of it.
        if (response.status != 304)
            response.body = "an error page";
    });
    // Bytes that came before the break are still delivered. "capped" is a complete HTTP reply of
    // 100 bytes, but its Content-Range names 10000, so it counts as a lost connection.
    const std::tuple<QString, int, qsizetype> cases[] = {
        {server.url("404"), 404, 0},
        {server.url("304"), 304, 0},
        {server.url("cut"), zv::http::kConnectionLost, 100},
        {server.url("capped"), zv::http::kConnectionLost, 100},
        {"", zv::http::kBadUrl, 0},
        {"not an address", zv::http::kBadUrl, 0},
    };
    for (const auto& [url, code, received] : cases) {
        SCOPED_TRACE(url.toStdString());
        const auto observer = request(url);
        ASSERT_TRUE(observer->ends());
        EXPECT_EQ(observer->status, DownloadStatus::Failed);
        EXPECT_EQ(observer->errorCode, code);
        EXPECT_EQ(observer->file.size(), received);
    }
}

TEST(ZVDownloader, RunsSixRequestsAndThreeSongsAtOnce)
{
    LocalServer requests(kSong), songs(kSong);
    requests.hold();
    songs.hold();
    std::vector<std::shared_ptr<Observer>> observers;
    for (int i = 0; i < 8; ++i) {
        observers.push_back(request(requests.url(QString::number(i))));
        observers.push_back(downloadSong(songs.url(QString::number(i))));
    }
    ASSERT_TRUE(hasSeen(requests, 6) && hasSeen(songs, 3));
    // Whatever was started too many would arrive before this later request has been answered.
    ASSERT_TRUE(zv::http::fetchAndWait({.url = LocalServer(kSong).url()}).ok());
    EXPECT_EQ(requests.requests().size(), 6);
    EXPECT_EQ(songs.requests().size(), 3);

    // Frees one of the three places, so the fourth song is asked for though no reply has been
    // sent.
    ZVDownloadManager::shareDownloadManager2DownloadMusic().stopDownload(songs.url("0"));
    EXPECT_TRUE(hasSeen(songs, 4));
    // Index 1 is song 0, as requests and songs alternate. A copy is taken because erase moves the
    // elements that it compares with this one.
    const auto stopped = observers[1];
    std::erase(observers, stopped);

    requests.release();
    songs.release();
    for (const auto& observer : observers)
        EXPECT_TRUE(observer->ends() && observer->file == kSong);
    EXPECT_EQ(stopped->status, DownloadStatus::None);
}

TEST(ZVDownloader, EveryCallerOfOneAddressGetsTheWholeReply)
{
    LocalServer server([&](const auto&, auto& response) { server.stallMidway(response, kSong, 100); });
    // While nothing can start, both callers join the one waiting transfer. The late one comes
    // after bytes have been delivered, which it would miss, so it gets a request of its own: two
    // in all.
    ZVDownloader::sharedDownloader().setSuspended(true);
    const auto first = request(server.url()), early = request(server.url());
    ZVDownloader::sharedDownloader().setSuspended(false);
    ASSERT_TRUE(test::waitUntil([&] { return first->status == DownloadStatus::Receiving; }));
    const auto late = request(server.url());

    server.release();
    for (const auto& observer : {first, early, late})
        EXPECT_TRUE(observer->ends() && observer->file == kSong);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(ZVDownloader, EachPostIsSentWithItsOwnBody)
{
    const LocalServer server([](const auto& request, auto& response) { response.body = request.body; });
    // Both posts wait at the same address, as in the test before, but must not be merged: each
    // body has its own reply.
    ZVDownloader::sharedDownloader().setSuspended(true);
    const auto first = request(server.url(), "one"), second = request(server.url(), "two");
    ZVDownloader::sharedDownloader().setSuspended(false);

    ASSERT_TRUE(first->ends() && second->ends());
    EXPECT_EQ(first->file, "one");
    EXPECT_EQ(second->file, "two");
}

TEST(ZVDownloader, WaitingTransfersStartByPriorityThenOrder)
{
    using enum ZVDownloader::Priority;
    const LocalServer server("");
    // One transfer at a time makes the order visible, and suspending lets all four queue before
    // the first is chosen. Priority decides first; between the two of Normal the last added wins.
    ZVDownloader engine(1);
    engine.setSettings({.executionOrder = ZVDownloader::ExecutionOrder::LastInFirstOut});
    engine.setSuspended(true);
    for (const auto& [path, priority] : {std::pair{"high", High}, {"older", Normal}, {"newer", Normal}, {"low", Low}})
        engine.downloadWithURL({.url = server.url(path), .priority = priority}, {});
    engine.setSuspended(false);

    ASSERT_TRUE(test::waitUntil([&] { return engine.currentDownloadCount() == 0; }));
    std::string order;
    for (const auto& seen : server.requests())
        order += seen.path;
    EXPECT_EQ(order, "/high/newer/older/low");
}

TEST(ZVDownloader, SilenceFailsATransfer)
{
    LocalServer server(kSong);
    server.hold();
    ZVDownloader::sharedDownloader().setSettings({.downloadTimeout = 50ms});
    const auto observer = request(server.url());
    ASSERT_TRUE(observer->ends());
    EXPECT_EQ(observer->errorCode, zv::http::kTimedOut);
}

TEST(ZVDownloader, QuittingIsPromptAndLetsGoOfObserversWithoutFailingThem)
{
    LocalServer server([&](const auto&, auto& response) { server.stallMidway(response, kSong, 100); });
    std::vector<std::shared_ptr<Observer>> songs;
    for (int i = 0; i < 5; ++i)
        songs.push_back(downloadSong(server.url(QString::number(i))));
    // Quitting has to interrupt a running transfer as well as drop waiting ones: with three songs
    // at once, two of the five have not started.
    ASSERT_TRUE(test::waitUntil([&] { return songs[0]->status == DownloadStatus::Receiving; }));

    QElapsedTimer stopwatch;
    stopwatch.start();
    test::restartClient();
    EXPECT_LT(stopwatch.elapsed(), 5000) << "it waited for the time-out";
    // By reference, since a copy would raise use_count to 2.
    for (const auto& song : songs) {
        EXPECT_LT(song->status, DownloadStatus::Completed);
        EXPECT_EQ(song.use_count(), 1);
    }
}

} // namespace
