#include "comm/corehttp/CHttpTask.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/http/Fetch.h"
#include "tests/support/Home.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

using test::LocalServer;
using State = CHttpTask::State;
using zv::http::Method;

namespace {

/// Writes down what it hears, and refuses the call that is named.
struct Delegate final : zvsync::ZVHttpDelegate {
    bool OnHttpBegin(CHttpTask&) override { return note("begin"); }
    bool OnHttpHeaderEnd(CHttpTask&) override { return note("head"); }
    bool OnHttpData(CHttpTask&, const QByteArray& chunk, qint64 length) override
    {
        return note(chunk + '/' + QByteArray::number(length));
    }
    bool OnHttpSendData(CHttpTask&, const QByteArray& block, qint64) override { return note("sent:" + block); }
    void OnHttpFail(CHttpTask&, const QString& text) override
    {
        note(text.isEmpty() ? "fail without a reason" : "fail");
    }
    void OnHttpComplete(CHttpTask&) override
    {
        note("complete");
        if (onComplete)
            onComplete();
    }
    bool note(const QByteArray& call)
    {
        heard.append(call);
        return call != refused;
    }

    QByteArray refused;
    std::function<void()> onComplete;
    QByteArrayList heard;
};

void serve(const httplib::Request& request, httplib::Response& response)
{
    if (request.path == "/moved")
        return response.set_redirect("/");
    if (request.path == "/cut")
        return LocalServer::cutShort(response, "body", 2);
    response.status = request.path == "/" ? 200 : std::stoi(request.path.substr(1));
    response.body = "body";
}

TEST(CHttpTask, TheDelegateHearsEachStepAndExactlyOneEnd)
{
    const LocalServer server(serve);
    struct Case {
        QString url;
        QByteArray refused;
        QByteArray heard;
        State state;
    };
    const Case cases[] = {
        {server.url("moved"), "", "begin head head body/4 complete", State::Completed},
        {server.url("404"), "", "begin head body/4 complete", State::Completed},
        {server.url("500"), "", "begin head body/4 complete", State::Completed},
        {server.url("cut"), "", "begin head bo/4 fail", State::Failed},
        {test::refusingUrl(), "", "begin fail", State::Failed},
        {server.url(), "begin", "begin", State::Cancelled},
        {server.url(), "head", "begin head", State::Cancelled},
        {server.url(), "body/4", "begin head body/4", State::Cancelled},
    };
    for (const auto& [url, refused, heard, state] : cases) {
        Delegate delegate;
        delegate.refused = refused;
        const auto task = CHttpTask::Create(CHttpRequest::Create(url), &delegate);
        ASSERT_TRUE(task->StartAsync());
        task->Wait();
        EXPECT_EQ(delegate.heard.join(' '), heard);
        EXPECT_EQ(task->GetState(), state) << heard.toStdString();
    }
}

TEST(CHttpTask, APostNeedsABodyAndATaskRunsOnce)
{
    const LocalServer server(serve);
    const auto request = CHttpRequest::Create(server.url(), Method::Post);
    EXPECT_TRUE(CHttpTask::Create(request, nullptr)->Perform());
    EXPECT_EQ(server.requests().last().method, "GET");

    const auto task = CHttpTask::Create(request, nullptr);
    request->SetPostData("op=ucheck");
    request->AddHeader("X-Id: 4");
    EXPECT_TRUE(task->Perform());
    EXPECT_EQ(task->GetReply(), "body");
    EXPECT_EQ(server.requests().last().body, "op=ucheck");
    EXPECT_EQ(server.requests().last().get_header_value("X-Id"), "4");
    EXPECT_FALSE(task->StartAsync());
    EXPECT_EQ(task->GetState(), State::NotPrepared);
}

TEST(CHttpTask, AnUploadReportsItsBlocksAndDropsTheReply)
{
    const LocalServer server(serve);
    const auto request = CHttpRequest::Create(server.url());
    const QString path = test::Home::current().path("cover");
    request->SetUploadFile(path);
    const auto missing = CHttpTask::Create(request, nullptr);
    EXPECT_FALSE(missing->Upload());
    EXPECT_EQ(missing->GetState(), State::CannotOpenFile);

    ASSERT_TRUE(zv::writeFileAtomically(path, "pixels"));
    Delegate delegate;
    EXPECT_TRUE(CHttpTask::Create(request, &delegate)->Upload());
    EXPECT_EQ(delegate.heard.join(' '), "begin sent:pixels head complete");
    EXPECT_EQ(server.requests().last().body, "pixels");
}

TEST(CHttpTask, ADelegateMayWaitForOtherTransfers)
{
    const LocalServer server(serve);
    std::atomic<bool> answered = false;
    Delegate delegate;
    delegate.onComplete = [&] { answered = !zv::isMainThread() && zv::http::fetchAndWait({.url = server.url()}).ok(); };
    ASSERT_TRUE(CHttpTask::Create(CHttpRequest::Create(server.url()), &delegate)->StartAsync());
    EXPECT_TRUE(test::waitUntil([&] { return answered.load(); }));
    CHttpTask::GlobalCleanup();
}

TEST(CHttpTask, CancellingAndQuittingEndATaskInSilence)
{
    LocalServer server("body");
    server.hold();
    Delegate cancelled, abandoned;
    const auto task = CHttpTask::Create(CHttpRequest::Create(server.url()), &cancelled);
    ASSERT_TRUE(task->StartAsync());
    ASSERT_TRUE(CHttpTask::Create(CHttpRequest::Create(server.url()), &abandoned)->StartAsync());
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 2; }));

    task->Cancel();
    task->Wait();
    test::restartClient();
    EXPECT_EQ(cancelled.heard.join(' '), "begin");
    EXPECT_EQ(abandoned.heard.join(' '), "begin");
}

} // namespace
