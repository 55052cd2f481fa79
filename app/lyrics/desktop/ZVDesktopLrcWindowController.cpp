/*
 * Places the desktop lyric window, gives it its buttons and switches its decoration with the
 * pointer. The pointer's entry decorates the window; its exit starts a repeated check that removes
 * the decoration once the pointer is outside the settings popup as well. updateWindow is the one
 * place that changes the decoration, the buttons and the timer, which keeps them in agreement.
 * Colour and size choices go from the popup's signals straight to the lyric line.
 */
#include "app/lyrics/desktop/ZVDesktopLrcWindowController.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/lyrics/desktop/ZVDesktopLrcSettingController.h"

#include <QScreen>

namespace {

constexpr QSize kWindowSize(1040, 124);
constexpr int kButtonSide = 24;
constexpr int kButtonInset = ZVDesktopLrcWindow::kShadowMargin + 4;
/// Long enough for the pointer to cross the gap between the window and its popup.
constexpr std::chrono::milliseconds kHoverCheckInterval(150);

} // namespace

ZVDesktopLrcWindowController::ZVDesktopLrcWindowController()
    : lrcSetController_(ZVDesktopLrcSettingController::shareView())
{
    // The order matters: addButtons positions by the window's final width, and updateWindow uses
    // the buttons.
    placeWindow();
    setUpLyricLine();
    addButtons();
    updateWindow(false);

    connect(&window_, &ZVDesktopLrcWindow::pointerEntered, this, [this] { updateWindow(true); });
    connect(&window_, &ZVDesktopLrcWindow::pointerLeft, this,
            [this] { hoverCheck_.startRepeating(kHoverCheckInterval, [this] { checkHover(); }); });
    connect(&window_, &ZVDesktopLrcWindow::hidden, this, [this] { updateWindow(false); });
    connect(&window_, &ZVDesktopLrcWindow::closeRequested, this, &ZVDesktopLrcWindowController::closeButtonClick);
}

// Hiding a visible window emits hidden, and the handler then stops hoverCheck_ and dismisses the
// popup.
ZVDesktopLrcWindowController::~ZVDesktopLrcWindowController()
{
    // While the members that answer its hiding are still there.
    window_.hide();
}

void ZVDesktopLrcWindowController::placeWindow()
{
    const QRect screen = window_.screen()->availableGeometry();
    // A screen smaller than 1040 by 124 limits the window to its own size.
    window_.setFixedSize(kWindowSize.boundedTo(screen.size()));
    // On an available area of 1920 by 1040 at the origin, center().x() is 959 and bottom() is
    // 1039, which puts the window at (439, 915).
    window_.move(screen.center().x() - window_.width() / 2, screen.bottom() - window_.height());
}

void ZVDesktopLrcWindowController::keepClearOf(const QRect& area)
{
    // Moves vertically and keeps x. For an area whose top is at 960, a window 124 px high goes to
    // y = 836 and ends just above it.
    if (window_.frameGeometry().intersects(area))
        window_.move(window_.x(), area.top() - window_.frameGeometry().height());
}

void ZVDesktopLrcWindowController::setUpLyricLine()
{
    const auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    auto* line = &window_.singleLineLyricView();
    // The stored values are read once here; later choices arrive through the two connections
    // below.
    line->setTextSize(settings.lyricFontSize());
    line->setTextColorHighlighted(QColor::fromRgb(settings.desktopLyricColorHex()));
    line->followPlayer();
    connect(&lrcSetController_, &ZVDesktopLrcSettingController::selectChangeWithColor, line,
            &ZVSingleLineLyricView::setTextColorHighlighted);
    connect(&lrcSetController_, &ZVDesktopLrcSettingController::selectChangeWithFontSize, line,
            &ZVSingleLineLyricView::setTextSize);
}

void ZVDesktopLrcWindowController::addButtons()
{
    btnClose_ = new ZVButton("desk_lyric_close", "desktopLyricClose", "关闭桌面歌词", &window_);
    // Mirrors the settings button: in a window 1040 px wide, x is 1040 - 12 - 24 = 1004. The inset
    // of 12 is the shadow margin of 8 plus 4 inside the card.
    btnClose_->setGeometry(window_.width() - kButtonInset - kButtonSide, kButtonInset, kButtonSide, kButtonSide);
    connect(btnClose_, &ZVButton::clicked, this, &ZVDesktopLrcWindowController::closeButtonClick);

    btnSetting_ = new ZVButton("desk_lyric_setting", "desktopLyricSetting", "歌词设置", &window_);
    btnSetting_->setGeometry(kButtonInset, kButtonInset, kButtonSide, kButtonSide);
    connect(btnSetting_, &ZVButton::clicked, this, &ZVDesktopLrcWindowController::settingButtonClick);
}

void ZVDesktopLrcWindowController::updateWindow(bool decorated)
{
    // Either outcome ends the polling: the pointer is back, or the decoration is going. The next
    // exit starts it again.
    hoverCheck_.stop();
    window_.setDecorated(decorated);
    btnClose_->setVisible(decorated);
    btnSetting_->setVisible(decorated);
    if (!decorated)
        lrcSetController_.dismissPopover();
}

/// Runs from when the pointer leaves the window until it is back, or has left the popup too.
void ZVDesktopLrcWindowController::checkHover()
{
    // While the pointer is over the popup nothing changes and the check repeats. After the popup
    // closes, the next check removes the decoration.
    if (!lrcSetController_.isUnderPointer())
        updateWindow(false);
}

void ZVDesktopLrcWindowController::closeButtonClick()
{
    // Calling an empty std::function would throw, so without a block a click does nothing.
    if (desktopLrcCloseBlock_)
        desktopLrcCloseBlock_();
}

void ZVDesktopLrcWindowController::settingButtonClick()
{
    if (lrcSetController_.isVisable())
        lrcSetController_.dismissPopover();
    else
        lrcSetController_.showPopover(btnSetting_);
}
