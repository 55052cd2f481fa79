#include "app/shell/fullscreen/SongRing.h"

#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/CoverFeed.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerCommands.h"
#include "platform/Clock.h"

namespace {

constexpr int kPictureSide = 300;
// Sixty steps a second. The rim moves a sixth of a pixel at each, so that a frame of six steps moves it nine tenths
// of a pixel, and ten frames a second look as smooth as sixty, at a sixth of the painting.
constexpr zv::Clock::Duration kStep = zv::Clock::Duration(std::chrono::seconds(1)) / 60;
// The picture turns with each report of the play position, in the frame that paints the moving knob and lyric anyway;
// this is for the moments when no report comes, as while the listener drags the ring.
constexpr std::chrono::milliseconds kFrameInterval{100};

} // namespace

SongRing::SongRing(QWidget* parent) : ZVCircleSlider(parent)
{
    setObjectName("circleSlider");
    setAccessibleName("播放进度");
    setFixedSize(sizeHint());

    auto& commands = PlayerCommands::shared();
    connect(this, &SongRing::circleSliderValueChange, &commands,
            [this, &commands] { commands.sliderChangeUpdateCurrentTime(static_cast<float>(progress())); });
    connect(this, &SongRing::valueChosen, &commands, &PlayerCommands::playSliderDidClick);
    connect(&ZVMusicPlayer::sharedZVMusicPlayer(), &ZVMusicPlayer::bIsPlayingChanged, this,
            &SongRing::updateDisplayLink);

    zv::nowPlaying::followPosition(this, [this](const zv::nowPlaying::Position& position) {
        setEnable(zv::nowPlaying::song() != nullptr);
        if (!mouseDown())
            setProgress(position.fraction);
        if (displayLink_.isActive())
            turn();
    });
    CoverFeed::attach(*this, kPictureSide, [this](const QImage& cover) { updateImagelayerContent(cover); });
}

void SongRing::showEvent(QShowEvent*)
{
    isOnScreen_ = true;
    updateDisplayLink();
}

void SongRing::hideEvent(QHideEvent* event)
{
    ZVCircleSlider::hideEvent(event);
    isOnScreen_ = false;
    updateDisplayLink();
}

void SongRing::updateDisplayLink()
{
    if (!isOnScreen_ || !ZVMusicPlayer::sharedZVMusicPlayer().bIsPlaying())
        return displayLink_.stop();
    if (displayLink_.isActive())
        return;
    lastStep_ = zv::Clock::steady();
    turn();
}

void SongRing::turn()
{
    const zv::Clock::Duration now = zv::Clock::steady();
    for (; lastStep_ + kStep <= now; lastStep_ += kStep)
        updateImageLayerRotation();
    displayLink_.startRepeating(kFrameInterval, [this] { turn(); });
}
