#include "comm/session/ZVHQNHttpManager.h"
#include "comm/cipher/RequestCipher.h"
#include "platform/Files.h"
#include "tests/ZVCloud/src/comm/netrequest/EncipheringService.h"
#include "tests/support/Inbox.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using test::LocalServer;
using Http = ZVHQNHttpManager;

namespace {

class Session : public testing::Test {
protected:
    Http::Progress progress()
    {
        return {&owner_, [this](qint64 completed, qint64 total) { progress_ = {completed, total}; }};
    }

    test::Inbox<ZVHTTPURLResponse> inbox_;
    QObject owner_;
    std::pair<qint64, qint64> progress_;
    QTemporaryDir folder_;
    QString file_ = folder_.filePath("song.mp3");
};

TEST_F(Session, ParametersGoInTheQueryOrTheFormAndOnlySuccessHasAReply)
{
    const LocalServer server([](const auto& request, auto& response) {
        response.status = request.path == "/broken" ? 500 : 200;
        response.body = request.target + '|' + request.body;
    });
    Http::GET({.url = server.url("p?a=1"), .params = {{"k", "x&y"}}, .customData = 7}, inbox_.callback());
    const ZVHTTPURLResponse got = inbox_.next();
    EXPECT_EQ(got.data(), "/p?a=1&k=x%26y|");
    EXPECT_EQ(std::any_cast<int>(got.customData), 7);

    Http::POST({.url = server.url("p"), .params = {{"k", "v"}}}, inbox_.callback());
    EXPECT_EQ(inbox_.next().data(), "/p|k=v");

    // Only a POST's response carries the reply's head.
    Http::POST({.url = server.url("broken")}, inbox_.callback());
    const ZVHTTPURLResponse failed = inbox_.next();
    EXPECT_FALSE(failed.success());
    EXPECT_EQ(failed.status_code, 500);
    EXPECT_EQ(failed.data(), "");

    Http::GET({.url = server.url("broken")}, inbox_.callback());
    const ZVHTTPURLResponse failedGet = inbox_.next();
    EXPECT_FALSE(failedGet.success());
    EXPECT_EQ(failedGet.status_code, 0);
    EXPECT_TRUE(failedGet.url.isEmpty());
    EXPECT_EQ(failedGet.data(), "");
}

TEST_F(Session, AnEncipheredReplyIsReadWithTheKeyThatWasSent)
{
    const LocalServer server(test::echoingEncipheredQuery(catalogueKey()));
    Http::GET({.url = server.url("p"),
               .crypto_default_mode = CipherMode::EncipherQuery | CipherMode::EncipherReply,
               .url_append_common_params = true,
               .response_format = Http::Param::ResponseFormat::Json},
              inbox_.callback());
    EXPECT_THAT(std::get<QJsonDocument>(inbox_.next().responseObject).object().value("query").toString().toStdString(),
                testing::MatchesRegex("&ntsb=[0-9]+&time=.*&sx=[0-9a-f]{8}"));
}

TEST_F(Session, ABodyGoesOutExactlyAndCompletesOnTheThreadAskedFor)
{
    const LocalServer server(R"({"n":1})");
    const QByteArray body("\xb8\xe8\0&=", 5);
    for (const bool onMain : {true, false}) {
        std::atomic<int> number = 0;
        Http::ex_json_url_POST(server.url(), body, onMain, [&](const QJsonDocument& json, const auto&) {
            EXPECT_EQ(zv::isMainThread(), onMain);
            number = json["n"].toInt();
        });
        ASSERT_TRUE(test::waitUntil([&] { return number == 1; }));
        EXPECT_EQ(server.requests().last().body, body.toStdString());
    }
}

TEST_F(Session, OnlyAWholeDownloadReplacesTheFile)
{
    const LocalServer server([](const auto& request, auto& response) {
        if (request.path == "/cut")
            return LocalServer::cutShort(response, "the new song", 5);
        response.status = request.path == "/missing" ? 404 : 200;
        response.body = "the new song";
    });
    ASSERT_TRUE(zv::writeFileAtomically(file_, "the old song"));
    for (const QString& url : {server.url("cut"), server.url("missing"), test::refusingUrl()}) {
        Http::Download({.url = url}, file_, {}, inbox_.callback());
        EXPECT_FALSE(inbox_.next().success());
        EXPECT_EQ(zv::readFile(file_), "the old song");
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1);
    }
    Http::Download({.url = server.url()}, "/dev/null/song.mp3", {}, inbox_.callback());
    EXPECT_FALSE(inbox_.next().success());

    Http::Download({.url = server.url()}, file_, progress(), inbox_.callback());
    EXPECT_EQ(std::get<QString>(inbox_.next().responseObject), file_);
    EXPECT_EQ(zv::readFile(file_), "the new song");
    EXPECT_EQ(progress_, std::pair(12LL, 12LL));
}

TEST_F(Session, FilesAreUploadedAsTheBodyOrAsFormParts)
{
    const LocalServer server("ok");
    ASSERT_TRUE(zv::writeFileAtomically(file_, "sound"));

    Http::Upload({.url = server.url(), .allHTTPHeaderFields = {{"X-Id", "4"}}}, file_, progress(), inbox_.callback());
    EXPECT_EQ(inbox_.next().data(), "ok");
    EXPECT_EQ(server.requests().last().body, "sound");
    EXPECT_EQ(server.requests().last().get_header_value("X-Id"), "4");
    EXPECT_EQ(progress_, std::pair(5LL, 5LL));

    const QList<ZVMultipartFormData> form = {{file_, "track", "text/plain"}};
    Http::Upload({.url = server.url(), .params = {{"uid", "7"}}}, form, {}, inbox_.callback());
    EXPECT_TRUE(inbox_.next().success());
    const httplib::Request seen = server.requests().last();
    EXPECT_EQ(seen.get_file_value("uid").content, "7");
    EXPECT_EQ(seen.get_file_value("track").content, "sound");
    EXPECT_EQ(seen.get_file_value("track").content_type, "audio/mpeg");

    Http::Upload({.url = server.url()}, file_ + ".gone", {}, inbox_.callback());
    EXPECT_FALSE(inbox_.next().success());
}

TEST(MultipartFormData, DerivesTheMediaTypeOnceFromALowerCaseExtension)
{
    const struct {
        QString path;
        QString type;
    } cases[] = {
        {"a/song.mp3", "audio/mpeg"},          {"a/SONG.MP3", ""}, {"a/song", ""}, {"a.b/song", ""},
        {"a/x.*", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) {
        ZVMultipartFormData file{path, "track"};
        EXPECT_EQ(file.mimeType(), type) << path.toStdString();
        file.filePath = "cover.zip";
        EXPECT_EQ(file.mimeType(), type.isEmpty() ? "application/zip" : type) << path.toStdString();
    }

    ZVMultipartFormData set{"song.mp3", "track"};
    set.setMimeType("audio/x-custom");
    EXPECT_EQ(set.mimeType(), "audio/x-custom");
}

} // namespace
