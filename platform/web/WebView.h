#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class QWidget;

namespace zv {

/// What the owner of a web view decides and hears. Every call comes on the main thread.
class WebViewDelegate {
public:
    /// Asked before a frame goes to `address`, redirects included; false keeps the page where it is.
    virtual bool shouldNavigateTo(const QUrl& address) = 0;
    /// The page asked for a picture, script or other resource.
    virtual void resourceRequested(const QUrl& address) = 0;
    /// A load ended. One that shouldNavigateTo() refused or a newer one replaced is not reported.
    virtual void loadFinished(bool succeeded) = 0;
    /// The page's script called the function named in WebView::load().
    virtual void externalFunctionCalled() = 0;

protected:
    ~WebViewDelegate() = default;
};

/// An embedded browser for pages that we do not control.
///
/// It is off the record and lets the page do nothing beyond showing itself: no new windows, dialogs, context menu,
/// drops or downloads. Script confirmations are answered with yes.
class WebView {
public:
    virtual ~WebView() = default;

    /// The widget that shows the page. It is destroyed with this object.
    virtual QWidget* widget() = 0;

    /// Shows `address`. With an `externalFunction`, its scripts can call `window.external.<externalFunction>()`.
    virtual void load(const QUrl& address, const QString& externalFunction) = 0;
};

/// A view with a fresh, empty profile, or null when the browser module cannot be loaded.
/// The module is large, so it is loaded by the first call and not at start-up.
[[nodiscard]] std::unique_ptr<WebView> createWebView(WebViewDelegate& delegate);

/// The one function that the module exports.
using WebViewFactory = WebView*(WebViewDelegate&);
inline constexpr char kWebViewFactoryName[] = "zevaCreateWebView";

} // namespace zv
