#include "app/shell/player/PlayerCommands.h"

#include "app/foundation/ClickGuard.h"
#include "app/playback/ZVMusicPlayer.h"

namespace {

constexpr float kVolumeStep = 0.1F;

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

void changeVolumeBy(float step)
{
    player().setVolume(std::clamp(player().volume() + step, 0.0F, 1.0F));
}

} // namespace

void PlayerCommands::playAction()
{
    if (checkClickInterval())
        player().playOrPause();
}

void PlayerCommands::playPreviousItemAction()
{
    if (checkClickInterval())
        player().playItemPrevious(true);
}

void PlayerCommands::playNextItemAction()
{
    if (checkClickInterval())
        player().playItemNext(true);
}

void PlayerCommands::playModeChangeAction()
{
    if (!checkClickInterval())
        return;
    const PlayMode mode = player().playMode();
    player().setPlayMode(mode >= PlayMode::InOrder ? PlayMode::Single : PlayMode(qToUnderlying(mode) + 1));
}

void PlayerCommands::volumnMute()
{
    player().setVolume(0);
}

void PlayerCommands::volumnUp()
{
    changeVolumeBy(kVolumeStep);
}

void PlayerCommands::volumnDown()
{
    changeVolumeBy(-kVolumeStep);
}

void PlayerCommands::sliderChangeUpdateCurrentTime(float fraction)
{
    player().updateCurrentPosition();
    Q_EMIT positionPreviewed(std::clamp(fraction, 0.0F, 1.0F));
}

void PlayerCommands::playSliderDidClick(float fraction)
{
    player().seekItemPositionWith(fraction);
}

void PlayerCommands::favorityClick() {}

void PlayerCommands::downloadClick() {}
