#include "platform/web/WebView.h"

#include "platform/Module.h"

namespace zv {
namespace {

/// As it loads and as it starts, the engine warns that the application made no shared OpenGL context and that it
/// found no graphics scene to join. Both are by design: the web view draws in software, which sign-in pages need no
/// more than, and a shared context made at every start would load the GL driver for a window that few open (113 MB
/// and 162 ms more at each start, when it was tried). In a listener's terminal they would only alarm, so those two
/// lines are dropped, and every other message passes as before.
void quietEngineNotices()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool isNotice = type == QtWarningMsg && qstrcmp(context.category, "default") == 0 &&
                              (message.startsWith(u"Qt WebEngine seems to be initialized from a plugin.") ||
                               message.startsWith(u"No suitable graphics backend found"));
        if (!isNotice && previous)
            previous(type, context, message);
    });
}

} // namespace

std::unique_ptr<WebView> createWebView(WebViewDelegate& delegate)
{
    [[maybe_unused]] static const bool quieted = (quietEngineNotices(), true);
    auto* create = loadModule<WebViewFactory>("web-view", kWebViewFactoryName);
    return std::unique_ptr<WebView>(create ? create(delegate) : nullptr);
}

} // namespace zv
