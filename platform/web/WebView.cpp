#include "platform/web/WebView.h"

#include "platform/Module.h"

namespace zv {

std::unique_ptr<WebView> createWebView(WebViewDelegate& delegate)
{
    auto* create = loadModule<WebViewFactory>("web-view", kWebViewFactoryName);
    return std::unique_ptr<WebView>(create ? create(delegate) : nullptr);
}

} // namespace zv
