#include "app/account/provider/ZVThirdparyLoginView.h"

#include "app/account/login/PanelParts.h"
#include "app/kit/overlays/Spinner.h"
#include "platform/ServiceSettings.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using namespace std::chrono_literals;

/// The page stays clear of the close button and of the card's round corners.
constexpr QMargins kMargins(12, 40, 12, 40);
constexpr auto kPagePatience = 30s;
constexpr auto kQrCodeDelay = 200ms;
/// For a WeChat page that turns out to have no QR code, such as an error page.
constexpr auto kQrCodePatience = 3s;

} // namespace

ZVThirdparyLoginView::ZVThirdparyLoginView()
    : LoginPanel("thirdparyLoginView", "第三方账号登录"), maskView_(new QWidget),
      txtLogInMessage_(zv::login::makeCaption("txtLogInMessage", "正在登录，请稍候…"))
{
    maskView_->setObjectName("maskView");
    auto* progress = new QVBoxLayout(maskView_);
    progress->setSpacing(12);
    progress->addStretch();
    progress->addWidget(new zv::Spinner, 0, Qt::AlignHCenter);
    progress->addWidget(txtLogInMessage_);
    progress->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargins);
    layout->addWidget(maskView_);
}

ZVThirdparyLoginView::~ZVThirdparyLoginView()
{
    reset();
}

void ZVThirdparyLoginView::reset()
{
    qApp->removeEventFilter(this);
    wait_.stop();
    webView_.reset();
    signIn_.reset();
    isPageDue_ = isGranted_ = false;
    txtLogInMessage_->hide();
    updateProgress(true);
}

void ZVThirdparyLoginView::updateWebViewWith(LoginMethod provider)
{
    reset();
    signIn_ = std::make_unique<ProviderSignIn>(provider);
    connect(signIn_.get(), &ProviderSignIn::granted, this, &ZVThirdparyLoginView::onGranted);
    zv::postToMain(signIn_.get(), [this] { openPage(); });
}

void ZVThirdparyLoginView::openPage()
{
    // Starting the browser holds the main thread for a moment, so the click is answered first.
    window()->repaint();
    webView_ = zv::createWebView(*this);
    if (!webView_)
        return signIn_->fail();

    QWidget* page = webView_->widget();
    page->setObjectName("webView");
    page->setAccessibleName(accessibleName());
    page->hide();
    page->resize(maskView_->size());
    layout()->addWidget(page);
    // The browser keeps every key, in a child widget that it replaces as the page moves on.
    qApp->installEventFilter(this);
    wait_.startOnce(kPagePatience, [this] { signIn_->fail(); });
    webView_->load(signIn_->authorizationAddress(), signIn_->provider() == LoginMethod::Weibo ? "callzvmusic" : "");
}

void ZVThirdparyLoginView::updateProgress(bool inProgress)
{
    maskView_->setVisible(inProgress);
    if (!webView_)
        return;
    (inProgress ? this : webView_->widget())->setFocus();
    webView_->widget()->setVisible(!inProgress);
}

void ZVThirdparyLoginView::showPageAfter(zv::Clock::Duration delay)
{
    if (!isGranted_)
        wait_.startOnce(delay, [this] { updateProgress(false); });
}

void ZVThirdparyLoginView::onGranted()
{
    isGranted_ = true;
    wait_.stop();
    txtLogInMessage_->show();
    updateProgress(true);
}

bool ZVThirdparyLoginView::shouldNavigateTo(const QUrl& address)
{
    return signIn_->shouldNavigateTo(address);
}

void ZVThirdparyLoginView::resourceRequested(const QUrl& address)
{
    if (!address.toString().startsWith(zv::serviceAddress("wechat") + "connect/qrcode"))
        return;
    isPageDue_ = true;
    showPageAfter(kQrCodeDelay);
}

void ZVThirdparyLoginView::loadFinished(bool succeeded)
{
    if (isGranted_)
        return;
    if (!succeeded)
        signIn_->fail();
    else if (!std::exchange(isPageDue_, true))
        showPageAfter(signIn_->provider() == LoginMethod::WeChat ? kQrCodePatience : 0s);
}

bool ZVThirdparyLoginView::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
        !isAncestorOf(qobject_cast<QWidget*>(receiver)))
        return false;
    requestClose();
    return true;
}

void ZVThirdparyLoginView::requestClose()
{
    // Later, because closing destroys the browser, which is still at work.
    zv::postToMain(this, [this] { Q_EMIT closeRequested(); });
}
