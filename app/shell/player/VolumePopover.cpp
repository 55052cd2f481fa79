/*
 * Fills a popover with one vertical slider and ties it to the player's volume in both directions.
 * Opening and closing are announced by notifications, and a flag set just before closing tells the
 * listener whether the volume button did it.
 */
#include "app/shell/player/VolumePopover.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ToolTips.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/PlayerControls.h"
#include "platform/Notifications.h"

namespace {

constexpr QSize kPanelSize{40, 132};
constexpr QMargins kPanelMargins{12, 10, 12, 10};
constexpr int kKnobRadius = 6;

} // namespace

VolumePopover::VolumePopover(Side side, QObject* parent)
    : Popover(new QWidget, {.side = side, .closesOnWheel = true, .background = zv::theme::kDarkPanel}, parent),
      sldVolume_(zv::playerControls::darkSlider(kKnobRadius))
{
    content()->setFixedSize(kPanelSize);
    sldVolume_->setObjectName("sldVolume");
    sldVolume_->setAccessibleName(zv::toolTip("VIOCE_BUTTON_TOOLTIPS"));
    sldVolume_->setContinus(true);
    sldVolume_->setParent(content());
    // Needs the fixed size set above: 40 by 132 less the margins leaves the slider 16 by 112.
    sldVolume_->setGeometry(content()->rect() - kPanelMargins);

    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    sldVolume_->updatFloatValue(player.volume());
    connect(sldVolume_, &ZVSlider::valueChosen, &player, &ZVMusicPlayer::setVolume);
    connect(&player, &ZVMusicPlayer::volumeChanged, sldVolume_, &ZVSlider::updatFloatValue);

    connect(this, &Popover::shown, this, [] { zv::notifications::post(NSMiniSliderShowNotification); });
    connect(this, &Popover::dismissed, this, [this] {
        // Taking the flag also clears it, so the next close by other means reports false.
        zv::notifications::post(NSMiniSliderCloseNotification,
                                QVariantMap{{"isMouseDown", std::exchange(isClosedByButton_, false)}});
    });
}

void VolumePopover::showVolumnPanel(QWidget* button)
{
    if (isShown())
        dismissPopover(true);
    else
        show(button);
}

void VolumePopover::dismissPopover(bool isMouseDown)
{
    // Set before dismiss, whose handler reads it. Without the isShown test, a call on a closed
    // panel could leave the flag set for a later close.
    isClosedByButton_ = isMouseDown && isShown();
    dismiss();
}
