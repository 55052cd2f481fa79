#pragma once

#include "app/account/login/LoginPanel.h"
#include "app/account/provider/ProviderSignIn.h"
#include "platform/Timer.h"
#include "platform/web/WebView.h"

/// The panel that shows the sign-in page of QQ, Weibo or WeChat. Each sign-in gets a browser of its own, which is
/// thrown away with all that the page left in it.
class ZVThirdparyLoginView : public LoginPanel, private zv::WebViewDelegate {
    Q_OBJECT

public:
    ZVThirdparyLoginView();
    ~ZVThirdparyLoginView() override;

    void updateWebViewWith(LoginMethod provider);

Q_SIGNALS:
    /// Escape, or the page's own cancel button.
    void closeRequested();

private:
    void reset() override;
    void openPage();
    void updateProgress(bool inProgress);
    void showPageAfter(zv::Clock::Duration delay);
    void onGranted();
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void requestClose();

    bool shouldNavigateTo(const QUrl& address) override;
    void resourceRequested(const QUrl& address) override;
    void loadFinished(bool succeeded) override;
    void externalFunctionCalled() override { requestClose(); }

    QWidget* maskView_;
    QWidget* txtLogInMessage_;
    std::unique_ptr<ProviderSignIn> signIn_;
    std::unique_ptr<zv::WebView> webView_;
    /// Ends the wait for the page, one way or the other.
    zv::Timer wait_;
    bool isPageDue_ = false;
    bool isGranted_ = false;
};
