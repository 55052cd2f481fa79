/*
 * Loads small inline pages into the platform's web view, with the test itself as the delegate that
 * notes finished loads and external calls.
 */
#include "platform/web/WebView.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace {

class WebViewTest : public testing::Test, protected zv::WebViewDelegate {
protected:
    void run(const QString& script, const QString& externalFunction)
    {
        view->load("data:text/html,<script>" + script + "</script>", externalFunction);
        // Taking the flag also resets it, so that the next load is waited for afresh.
        ASSERT_TRUE(test::waitUntil([this] { return std::exchange(isLoaded, false); }));
    }

    bool shouldNavigateTo(const QUrl&) override { return true; }
    void resourceRequested(const QUrl&) override {}
    void loadFinished(bool succeeded) override { isLoaded = succeeded; }
    void externalFunctionCalled() override { ++calls; }

    bool isLoaded = false;
    int calls = 0;
    std::unique_ptr<zv::WebView> view = zv::createWebView(*this);
};

TEST_F(WebViewTest, DialogsDoNotStopAPageAndOnlyTheOfferedFunctionCanBeCalled)
{
    ASSERT_TRUE(view);
    run("alert(1); if (confirm(2)) window.external.leave()", "leave");
    EXPECT_TRUE(test::waitUntil([this] { return calls == 1; }));
    // With no function offered, the page finds none to call, and the count stays at the first
    // page's 1.
    run("if (window.external.leave) window.external.leave()", "");
    EXPECT_EQ(calls, 1);
}

} // namespace
