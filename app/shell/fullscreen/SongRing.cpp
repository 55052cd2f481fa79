#include "app/shell/fullscreen/SongRing.h"

#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/CoverFeed.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerCommands.h"

namespace {

constexpr int kPictureSide = 300;
// Sixty steps a second. The rim moves a sixth of a pixel at each, so that a frame of four steps moves it two thirds
// of a pixel and fifteen frames a second look as smooth as sixty, at a quarter of the painting.
constexpr std::chrono::milliseconds kFrameInterval{67};
constexpr int kStepsPerFrame = 4;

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
    displayLink_.startRepeating(kFrameInterval, [this] {
        for (int step = 0; step < kStepsPerFrame; ++step)
            updateImageLayerRotation();
    });
}
