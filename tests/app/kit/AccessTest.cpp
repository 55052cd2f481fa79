#include "platform/web/WebView.h"
#include "tests/app/kit/KitTest.h"

#include <QWindow>

namespace {

class AccessTest : public KitTest, protected zv::WebViewDelegate {
protected:
    bool shouldNavigateTo(const QUrl&) override { return true; }
    void resourceRequested(const QUrl&) override {}
    void loadFinished(bool succeeded) override { isLoaded = succeeded; }
    void externalFunctionCalled() override {}

    /// The browser engine's item that has the focus inside the view's own window, if one has. Its library is built
    /// without type information, so the sanitizer would call any use of it here invalid.
    __attribute__((no_sanitize("vptr"))) static QObject* focusedEngineItem()
    {
        for (const QWindow* window : QGuiApplication::allWindows()) {
            if (QObject* focus = window->focusObject();
                focus && QByteArray(focus->metaObject()->className()).contains("WebEngine"))
                return focus;
        }
        return nullptr;
    }

    bool isLoaded = false;
};

TEST_F(AccessTest, AWebPageTakesTheFocusWithTheKitsInterfacesInstalled)
{
    const std::unique_ptr<zv::WebView> view = zv::createWebView(*this);
    ASSERT_TRUE(view);
    place(view->widget(), {0, 0, 400, 300});
    view->load(QUrl("data:text/html,<input autofocus>"), {});
    ASSERT_TRUE(test::waitUntil([this] { return isLoaded; }));
    // As it takes the focus, the browser's item asks for its own interface, which the kit's factory is asked first.
    view->widget()->setFocus();
    EXPECT_TRUE(test::waitUntil([] { return focusedEngineItem() != nullptr; }));
}

} // namespace
