/*
 * Shows the lyrics either in a desktop window or in a page that slides in over the main box, as
 * the stored style says. isPresentingDetail_ is set for both forms, and mask_ exists only with the
 * side page, so it tells which form is up. Hiding the desktop window is immediate; the side page
 * first slides out, with placeSidePage() run by slide_ and calling didHide() at the end.
 */
#include "app/shell/window/LyricPresenter.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/Theme.h"
#include "app/kit/scrolling/ZVTableView.h"
#include "app/kit/views/ZVMaskView.h"
#include "app/lyrics/ZVLyricViewController.h"
#include "app/lyrics/desktop/ZVDesktopLrcWindowController.h"
#include "app/shell/player/NowPlaying.h"
#include "platform/Notifications.h"
#include "platform/UsageEvents.h"

#include <QShortcut>

namespace {

using namespace std::chrono_literals;

constexpr auto kSlideTime = 250ms;
constexpr int kSidePageWidth = 340;
constexpr int kRestingGap = 20; // keeps the page's shadow out of view
constexpr QPoint kShadowOffset{-8, 0};
constexpr qreal kMaskOpacity = 0.03;

} // namespace

LyricPresenter::LyricPresenter(QWidget& mainBox) : mainBox_(mainBox), slide_([this] { placeSidePage(); })
{
    // The form on show is hidden first and the new one shown when that is done, with the button
    // left lit. When nothing is on show, the hide returns early and the callback is dropped.
    zv::notifications::observe(ZVDesktopLyricStyleChange, this,
                               [this] { hideDesktopLyricView(false, [this] { showDesktopLyricView(); }); });
}

LyricPresenter::~LyricPresenter()
{
    // The controller is shared and may outlive this object, which its close block captured.
    if (desktopLyric_)
        desktopLyric_->setDesktopLrcCloseBlock({});
}

void LyricPresenter::showLyricView()
{
    if (isPresentingDetail_)
        hideDesktopLyricView();
    else
        showDesktopLyricView();
}

void LyricPresenter::showDesktopLyricView()
{
    if (isPresentingDetail_)
        return;
    isPresentingDetail_ = true;
    Q_EMIT buttonLit(true);
    if (ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().lyricStyle() == LyricStyle::Desktop)
        showDesktopWindow();
    else
        showSidePage();
}

void LyricPresenter::hideDesktopLyricView(bool resetButton, std::function<void()> hander)
{
    if (!isPresentingDetail_)
        return;
    if (resetButton)
        Q_EMIT buttonLit(false);
    // Stored before hiding starts, since the desktop branch runs didHide() within this call.
    hander_ = std::move(hander);
    // Goes by the mask, not the stored style, which may already be the new one after a style
    // change.
    if (mask_) {
        slide_.moveTo(0, kSlideTime, QEasingCurve::InOutQuad);
    } else {
        desktopLyric_->window()->hide();
        didHide();
    }
}

void LyricPresenter::hideSidePage()
{
    if (mask_)
        hideDesktopLyricView();
}

void LyricPresenter::hideDesktopWindow()
{
    if (!mask_)
        hideDesktopLyricView();
}

void LyricPresenter::showDesktopWindow()
{
    zv::usage::track("Lyric Event", "DesktopLyric");
    if (!desktopLyric_) {
        desktopLyric_ = &ZVDesktopLrcWindowController::shareWindowController();
        desktopLyric_->setDesktopLrcCloseBlock([this] {
            hideDesktopLyricView();
            Q_EMIT closedByItsOwnButton();
        });
        Q_EMIT desktopWindowMade(desktopLyric_->window());
    }
    desktopLyric_->window()->show();
}

void LyricPresenter::showSidePage()
{
    zv::usage::track("Lyric Event", "NavigationLyric");
    auto& lyricPage = ZVLyricViewController::shareView();
    if (!navigationContainer_) {
        // A sibling of the main box, not a child, so mainBox_.geometry() is already in the
        // container's coordinates.
        navigationContainer_ = new ZVView(mainBox_.parentWidget());
        navigationContainer_->setObjectName("navigationContainer");
        navigationContainer_->setBlockResponderChain(true);
        navigationContainer_->setShadowOffset(kShadowOffset);
        navigationContainer_->setNeedsShadow(true);
        lyricPage.view()->setParent(navigationContainer_);
        zv::fillParent(*lyricPage.view());
        // It lies over the page as a sheet does, so the key that closes a sheet closes it too.
        connect(new QShortcut(Qt::Key_Escape, navigationContainer_), &QShortcut::activated, this,
                &LyricPresenter::hideSidePage);
    }
    lyricPage.setZvObject(zv::nowPlaying::song());
    // The mask comes before the slide because placeSidePage() uses it. The target is set to 1
    // before the direct call, or a resting slide at 0 would be taken for a finished hide.
    addMask();
    setTablesCovered(true);
    slide_.moveTo(1, kSlideTime, QEasingCurve::InOutQuad);
    placeSidePage();
    navigationContainer_->show();
    navigationContainer_->raise();
}

void LyricPresenter::addMask()
{
    mask_ = new ZVMaskView(&mainBox_);
    mask_->setObjectName("mask");
    mask_->setOnClick([this] { hideDesktopLyricView(); });
    mask_->show();
}

void LyricPresenter::placeSidePage()
{
    const QRect pane = mainBox_.geometry();
    // At 0 the page lies 340 + 20 = 360 to the right of its place, at 0.5 it lies 180, and at 1 it
    // is flush with the pane's right edge.
    const int outOfView = qRound((1 - slide_.value()) * (kSidePageWidth + kRestingGap));
    navigationContainer_->setGeometry(pane.x() + pane.width() - kSidePageWidth + outOfView, pane.y(), kSidePageWidth,
                                      pane.height());
    mask_->setBackgroundColor(zv::theme::withAlpha(Qt::black, kMaskOpacity * slide_.value()));
    if (slide_.target() == 0 && !slide_.isRunning()) {
        navigationContainer_->hide();
        mask_->hide();
        // Deletion waits for the event loop, as the hide may have started in the mask's own click
        // handler.
        std::exchange(mask_, nullptr)->deleteLater();
        didHide();
    }
}

void LyricPresenter::didHide()
{
    // Cleared before the callback runs, or a showDesktopLyricView() in it would return at once.
    // The callback is also taken out of hander_ first, so it runs just once.
    isPresentingDetail_ = false;
    setTablesCovered(false);
    if (const auto hander = std::exchange(hander_, nullptr))
        hander();
}

/// Only the side page keeps the keys from the tables; under a desktop lyric they are still in view.
void LyricPresenter::setTablesCovered(bool covered)
{
    mainBox_.window()->setProperty(ZVTableView::kPresentingDetailProperty, covered);
}
