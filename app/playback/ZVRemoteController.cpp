/*
 * Passes the desktop's media commands to the shared player, and the player's state back to the
 * desktop. Setup creates the service once, connects both directions and then sends the present
 * state. Most changes in the player or the play list lead to one posted refresh, which reads
 * everything anew. The running position and seeks skip that refresh and go to the service
 * directly.
 */
#include "app/playback/ZVRemoteController.h"

#include "app/foundation/Product.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "platform/mpris/MprisService.h"

namespace {

using zv::MprisService;
using Seconds = std::chrono::duration<double>;
using std::chrono::microseconds;

microseconds toMicroseconds(double seconds)
{
    // Rounds to the nearest microsecond where a plain cast would cut off: 1.5 seconds become
    // 1500000.
    return std::chrono::round<microseconds>(Seconds(seconds));
}

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

} // namespace

void ZVRemoteController::setupRemoteController()
{
    // A second call would connect every command again, and one press of a key would then act
    // twice.
    if (desktop_)
        return;
    desktop_ = new MprisService("zeva-music", kProductName, this);
    answerCommands();
    followPlayer();
    updateNowPlayingInfo();
}

void ZVRemoteController::answerCommands()
{
    connect(desktop_, &MprisService::playRequested, &player(), &ZVMusicPlayer::resumePlayback);
    connect(desktop_, &MprisService::pauseRequested, &player(), &ZVMusicPlayer::pausePlayback);
    // The desktop's stop merely pauses, as the pause command does; the Stopped status is kept for
    // a queue without a current song.
    connect(desktop_, &MprisService::stopRequested, &player(), &ZVMusicPlayer::pausePlayback);
    connect(desktop_, &MprisService::toggleRequested, &player(), &ZVMusicPlayer::playOrPause);
    connect(desktop_, &MprisService::nextRequested, this, [] { player().playItemNext(true); });
    connect(desktop_, &MprisService::previousRequested, this, [] { player().playItemPrevious(true); });
    connect(desktop_, &MprisService::positionRequested, this, [](microseconds position) {
        // The player seeks by a fraction of the song, the desktop by time: 30 seconds into a song
        // of 120 gives 0.25. While the length is still 0 the fraction is 0, which avoids a
        // division by zero.
        const double total = player().totalTime();
        player().seekItemPositionWith(total > 0 ? Seconds(position).count() / total : 0);
    });
    connect(desktop_, &MprisService::volumeRequested, this,
            [](double volume) { player().setVolume(static_cast<float>(volume)); });
    connect(desktop_, &MprisService::raiseRequested, this, &ZVRemoteController::raiseRequested);
}

void ZVRemoteController::followPlayer()
{
    const auto update = &ZVRemoteController::scheduleUpdate;
    connect(&ZVPlayList::sharedZVPlayList(), &ZVPlayList::currentIndexChanged, this, update);
    connect(&player(), &ZVMusicPlayer::bIsPlayingChanged, this, update);
    connect(&player(), &ZVMusicPlayer::totalTimeChanged, this, update);
    connect(&player(), &ZVMusicPlayer::playSongPicChanged, this, update);
    connect(&player(), &ZVMusicPlayer::volumeChanged, this, update);
    // Time moves on constantly during play, so it updates the position alone and does not send the
    // track again.
    connect(&player(), &ZVMusicPlayer::currentTimeChanged, this,
            [this](double time) { desktop_->setPosition(toMicroseconds(time)); });
    connect(&player(), &ZVMusicPlayer::seeked, this,
            [this](double time) { desktop_->announceSeek(toMicroseconds(time)); });
}

/// A change of song changes several things in turn; the desktop hears only the outcome.
void ZVRemoteController::scheduleUpdate()
{
    // The state is read when the posted call runs, not when the signal came, so it already
    // includes the changes that followed in the same turn.
    zv::postToMain(this, update_.only([this] { updateNowPlayingInfo(); }));
}

void ZVRemoteController::updateNowPlayingInfo()
{
    const OnlineMediaItemPtr song = ZVPlayList::sharedZVPlayList().currentMediaItem();
    updateWithMediaItem(song);
    desktop_->setPosition(toMicroseconds(player().currentTime()));
    desktop_->setVolume(player().volume());
    if (player().bIsPlaying())
        desktop_->setStatus(MprisService::Status::Playing);
    else
        desktop_->setStatus(song ? MprisService::Status::Paused : MprisService::Status::Stopped);
}

void ZVRemoteController::updateWithMediaItem(const OnlineMediaItemPtr& song)
{
    if (!song)
        return desktop_->setTrack({.title = kProductName, .artist = kProductSlogan, .album = kProductName});
    // Length and cover may become known only after the song has changed; their signals bring the
    // refresh back here, and the track is sent again complete.
    desktop_->setTrack({.id = static_cast<quint64>(song->persistentId()),
                        .title = song->title(),
                        .artist = song->artist(),
                        .album = song->album(),
                        .coverPath = player().playSongPic(),
                        .length = toMicroseconds(player().totalTime())});
}
