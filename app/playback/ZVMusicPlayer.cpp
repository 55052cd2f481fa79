#include "app/playback/ZVMusicPlayer.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/playback/PlaybackHooks.h"
#include "app/playback/SongRequests.h"
#include "app/playback/ZVPlayList.h"
#include "catalogue/source/OnlineDataSource.h"
#include "platform/Notifications.h"
#include "platform/Reachability.h"
#include "platform/image/WholePicture.h"

#include <QFileInfo>

#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr auto kTick = 100ms;
constexpr double kSeekThreshold = 2.0;
constexpr int kMaxSkips = 5;
/// A play address of the service is good for a while only; a prepared one older than this is asked for again. The age
/// is read on the wall clock, which goes on while the computer sleeps.
constexpr qint64 kPreparedAddressLifeMs = 5 * 60 * 1000;

ZVPlayList& queue()
{
    return ZVPlayList::sharedZVPlayList();
}

QString idText(qint64 songId)
{
    return QString::number(static_cast<quint64>(songId));
}

QString pathIn(const OnCompleteParam& answer)
{
    return answer.error ? QString() : QString::fromUtf8(answer.data);
}

/// Stores the value and says whether that changed it.
template <class T>
bool assign(T& field, const T& value)
{
    return std::exchange(field, value) != value;
}

} // namespace

ZVMusicPlayer::ZVMusicPlayer()
{
    const auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    playMode_ = static_cast<PlayMode>(settings.playMode());
    setVolume(static_cast<float>(settings.playVolume()));

    connect(this, &ZVMusicPlayer::loadStateChanged, this,
            [this] { zv::notifications::post(ZVMusicPlayBuffering, loadState() == LoadState::Stalled); });
    connect(this, &ZVMusicPlayer::playbackFinished, this, &ZVMusicPlayer::moviePlayBackDidFinish);
    connect(this, &ZVMusicPlayer::isPreparedToPlayChanged, this, [this] {
        errorsInARow_ = 0;
        updatePlayInfo();
    });
}

void ZVMusicPlayer::playItemIndex(int index, bool forced)
{
    isPreviousMode_ = false;
    const OnlineMediaItemPtr before = queue().currentMediaItem();
    const OnlineMediaItemPtr song = queue().getItemInfoFromListIndex(index);
    const bool same = before && song && before->persistentId() == song->persistentId();
    if (forced || !same || !isPlaying() || !holds(*song))
        playWithOnlineItem(song);
}

void ZVMusicPlayer::playItemNext(bool forced)
{
    step(false, forced);
}

void ZVMusicPlayer::playItemPrevious(bool forced)
{
    step(true, forced);
}

void ZVMusicPlayer::step(bool backwards, bool forced)
{
    isPreviousMode_ = backwards;
    playWithOnlineItem(backwards ? queue().prevMediaItem(forced) : queue().nextMediaItem(forced));
    Q_EMIT stepped();
}

void ZVMusicPlayer::playOrPause()
{
    if (isPlaying()) {
        pause();
        setBIsPlaying(false);
        return;
    }
    const OnlineMediaItemPtr song = queue().currentMediaItem();
    if (!song)
        return;
    if (url() && holds(*song)) {
        play();
        setBIsPlaying(true);
    } else if (isChangeMusicQuality_ && holds(*song)) {
        changeMusicQuality(true);
    } else {
        playWithOnlineItem(song);
    }
}

void ZVMusicPlayer::resumePlayback()
{
    if (!isPlaying() && !awaitsAddress_)
        playOrPause();
}

void ZVMusicPlayer::pausePlayback()
{
    if (isPlaying())
        playOrPause();
    else if (awaitsAddress_)
        unload();
}

void ZVMusicPlayer::playWithOnlineItem(const OnlineMediaItemPtr& song)
{
    forgetSong(song && isPrepared(*song));
    if (!song || !bFirstPlayLastIndex_ || !holds(*song)) {
        bFirstPlayLastIndex_ = false;
        clearTimes();
    }
    if (!song)
        setSongLrcState(LyricState::None);
    if (!song || startSong(song))
        zv::notifications::post(ZVPlayMusicItemChange);
}

/// False when the song could not even be tried, and the player has moved on.
bool ZVMusicPlayer::startSong(const OnlineMediaItemPtr& song)
{
    if (playListType_ != PlayListType::Radio)
        Q_EMIT recentSongPlayed(song);
    requestPicAndLrc(*song);

    if (song->mediaType() == MediaType::ITunes) {
        playAddress(zv::MediaAddress::file(song->source()), song->persistentId());
    } else if (const auto path = PlaybackHooks::shared().downloadedPath(song->persistentId())) {
        if (!QFileInfo::exists(*path)) {
            playMusicErrorHandle();
            return false;
        }
        playAddress(zv::MediaAddress::file(*path), song->persistentId());
    } else {
        if (!streamSong(*song, SongRequestType::Play))
            clearTimes();
        zv::logPlay(*song->itemInfo);
        Q_EMIT playCounted();
    }
    return true;
}

void ZVMusicPlayer::prepareCurrentSong()
{
    const OnlineMediaItemPtr song = queue().currentMediaItem();
    if (!song || !bFirstPlayLastIndex_ || !holds(*song) || url() || awaitsAddress_ || preparation_ ||
        isChangeMusicQuality_ || playListType_ == PlayListType::Radio)
        return;
    const Preparation preparation{.songId = song->persistentId(), .quality = audioQuality_};
    if (song->mediaType() == MediaType::ITunes) {
        preparation_ = preparation;
        prepareFromURL(zv::MediaAddress::file(song->source()), currentTime_);
    } else if (const auto path = PlaybackHooks::shared().downloadedPath(song->persistentId())) {
        if (QFileInfo::exists(*path)) {
            preparation_ = preparation;
            prepareFromURL(zv::MediaAddress::file(*path), currentTime_);
        }
    } else if (zv::Reachability::instance().isReachable()) {
        preparation_ = preparation;
        initialize();
        const auto arrive = [this](const QString& address) {
            if (address.isEmpty())
                return forgetPreparation();
            preparation_->stream = zv::MediaAddress::stream(address);
            preparation_->streamSince = zv::Clock::millisecondsSinceEpoch();
            prepareFromURL(*preparation_->stream, currentTime_);
        };
        OnlineDataSource::instance().getOnlineItemDownloadUrl(*song, SongRequestType::Play, audioQuality_,
                                                              {this, preparationRequest_.only(arrive)});
    }
}

/// Whether the song would start just as it was prepared: at its restored position, at the same quality, and from an
/// address that is still good.
bool ZVMusicPlayer::isPrepared(const OnlineMediaItemInfo& song) const
{
    if (!preparation_ || !holdsPreparation() || preparation_->songId != song.persistentId() || !bFirstPlayLastIndex_ ||
        !holds(song) || preparation_->quality != audioQuality_)
        return false;
    const qint64 age = zv::Clock::millisecondsSinceEpoch() - preparation_->streamSince;
    return !preparation_->stream || (age >= 0 && age < kPreparedAddressLifeMs);
}

void ZVMusicPlayer::forgetPreparation()
{
    preparationRequest_.cancel();
    preparation_.reset();
    dropPreparation();
}

void ZVMusicPlayer::playItemRadio(const OnlineMediaItemPtr& song)
{
    unload();
    clearTimes();
    streamSong(*song, SongRequestType::PlayRadio);
}

void ZVMusicPlayer::changeMusicQuality(bool forced)
{
    // A song of the listener's own library has one quality, and no address at the service.
    const OnlineMediaItemPtr song = queue().currentMediaItem();
    if (!song || song->mediaType() == MediaType::ITunes)
        return;
    const bool goesOn = forced || bIsPlaying_ || awaitsAddress_;
    unload();
    // Until the new address has come, the next play must still go on from where the song is.
    isChangeMusicQuality_ = true;
    if (!goesOn)
        return;
    requestPicAndLrc(*song);
    if (streamSong(*song, SongRequestType::Play))
        zv::logPlay(*song->itemInfo);
}

void ZVMusicPlayer::leaveDeletedSong()
{
    playWithOnlineItem(isPlaying() || awaitsAddress_ ? queue().currentMediaItem() : nullptr);
}

void ZVMusicPlayer::seekItemPositionWith(double fraction)
{
    isDragSlider_ = false;
    const double time = fraction > 0 ? totalTime_ * std::min(fraction, 1.0) : 0;
    setCurrentPlaybackTime(time);
    showTime(time);
    Q_EMIT seeked(time);
}

/// Lets go of the song's sound, and of an address that is still on its way.
void ZVMusicPlayer::unload(bool keepPreparation)
{
    if (!keepPreparation)
        forgetPreparation();
    addressRequest_.cancel();
    awaitsAddress_ = false;
    shutdown();
    setBIsPlaying(false);
    // A lyric is ready only once the song's duration is known, which it now will not be.
    if (songLrcState_ == LyricState::Requested)
        setSongLrcState(LyricState::None);
}

void ZVMusicPlayer::forgetSong(bool keepPreparation)
{
    unload(keepPreparation);
    picAndLrcRequest_.cancel();
    isChangeMusicQuality_ = false;
    setPlaySongLrc({});
    setPlaySongPic({});
}

bool ZVMusicPlayer::streamSong(const OnlineMediaItemInfo& song, SongRequestType type)
{
    if (!zv::Reachability::instance().isReachable()) {
        unload();
        zv::notifications::post(kNetWorkDisconnected);
        return false;
    }
    if (type == SongRequestType::Play && preparation_ && preparation_->songId == song.persistentId() &&
        preparation_->stream) {
        const zv::MediaAddress address = *std::exchange(preparation_, std::nullopt)->stream;
        playAddress(address, song.persistentId());
        return true;
    }
    initialize();
    awaitsAddress_ = true;
    const auto arrive = [this, id = song.persistentId()](const QString& address) {
        awaitsAddress_ = false;
        if (address.isEmpty())
            unload();
        else
            playAddress(zv::MediaAddress::stream(address), id);
    };
    OnlineDataSource::instance().getOnlineItemDownloadUrl(song, type, audioQuality_,
                                                          {this, addressRequest_.only(arrive)});
    return true;
}

/// Starts at `currentTime`, which is 0 unless the song is the restored one or only changes its quality.
void ZVMusicPlayer::playAddress(const zv::MediaAddress& address, qint64 songId)
{
    bFirstPlayLastIndex_ = isChangeMusicQuality_ = false;
    // The controller goes on with a prepared song of this address, and lets any other go.
    preparationRequest_.cancel();
    preparation_.reset();
    playResID_ = idText(songId);
    playFromURL(address, currentTime_);
    setBIsPlaying(true);
}

/// Whether the position, and the engine's song if it has one, belong to this song.
bool ZVMusicPlayer::holds(const OnlineMediaItemInfo& song) const
{
    return playResID_ == idText(song.persistentId());
}

void ZVMusicPlayer::moviePlayBackDidFinish(FinishReason reason)
{
    if (reason == FinishReason::Ended)
        playItemNext(false);
    else
        playMusicErrorHandle();
}

void ZVMusicPlayer::playMusicErrorHandle()
{
    if (errorsInARow_++ < kMaxSkips) {
        step(isPreviousMode_, false);
    } else {
        errorsInARow_ = 0;
        unload();
    }
}

void ZVMusicPlayer::requestPicAndLrc(const OnlineMediaItemInfo& song)
{
    auto& source = OnlineDataSource::instance();
    source.requestPictureWithArtist(zv::pictureRequestFor(song),
                                    {this, picAndLrcRequest_.only([this](auto answer) { onPicCallBack(answer); })});
    source.requestLrc(zv::lyricRequestFor(song),
                      {this, picAndLrcRequest_.also([this](auto answer) { onLrcCallBack(answer); })});
    setSongLrcState(LyricState::Requested);
}

void ZVMusicPlayer::onPicCallBack(const OnCompleteParam& answer)
{
    setStoredSongPic(pathIn(answer));
}

void ZVMusicPlayer::onLrcCallBack(const OnCompleteParam& answer)
{
    setPlaySongLrc(pathIn(answer));
    if (playSongLrc_.isEmpty())
        setSongLrcState(LyricState::NotFound);
    else if (!bIsPlaying_) // a paused song has no tick to announce it
        updatePlayInfo();
}

void ZVMusicPlayer::updatePlayInfo()
{
    if (!isPreparedToPlay())
        return;
    setTotalTime(duration());
    if (!isDragSlider_) {
        const double position = totalTime_ > 0 ? std::min(currentPlaybackTime(), totalTime_) : currentPlaybackTime();
        // Only a time that someone wrote is a wish: after a busy moment the engine is simply ahead.
        if (currentTimeWritten_ && totalTime_ > 0 && std::abs(position - currentTime_) > kSeekThreshold)
            seekItemPositionWith(currentTime_ / totalTime_);
        else
            showTime(position);
    }
    // The lyric views need the duration to time the last line.
    if (totalTime_ > 0 && !playSongLrc_.isEmpty() && songLrcState_ == LyricState::Requested)
        setSongLrcState(LyricState::Ready);
}

void ZVMusicPlayer::setBIsPlaying(bool playing)
{
    if (!assign(bIsPlaying_, playing))
        return;
    if (playing)
        timer_.startRepeating(kTick, [this] { updatePlayInfo(); });
    else
        timer_.stop();
    Q_EMIT bIsPlayingChanged(playing);
    zv::notifications::post(ZVPlayMusicItemPauseOrPlay);
}

void ZVMusicPlayer::clearTimes()
{
    showTime(0);
    setTotalTime(0);
}

void ZVMusicPlayer::showTime(double time)
{
    currentTimeWritten_ = false;
    if (assign(currentTime_, time))
        Q_EMIT currentTimeChanged(time);
}

void ZVMusicPlayer::setCurrentTime(double time)
{
    showTime(time);
    currentTimeWritten_ = true;
}

void ZVMusicPlayer::setTotalTime(double time)
{
    if (assign(totalTime_, time))
        Q_EMIT totalTimeChanged(time);
}

void ZVMusicPlayer::setPlayMode(PlayMode mode)
{
    if (assign(playMode_, mode))
        Q_EMIT playModeChanged(mode);
}

void ZVMusicPlayer::setPlayListType(PlayListType type)
{
    if (assign(playListType_, type))
        Q_EMIT playListTypeChanged(type);
}

void ZVMusicPlayer::setSongLrcState(LyricState state)
{
    songLrcState_ = state;
    Q_EMIT songLrcStateChanged(state);
}

void ZVMusicPlayer::setPlaySongLrc(const QString& path)
{
    if (assign(playSongLrc_, path))
        Q_EMIT playSongLrcChanged(path);
}

void ZVMusicPlayer::setPlaySongPic(const QString& path)
{
    if (assign(playSongPic_, path))
        Q_EMIT playSongPicChanged(path);
}

void ZVMusicPlayer::setStoredSongPic(const QString& path)
{
    zv::decodeInBackground(
        this, [path] { return zv::wholePictureFileOrNone(path); },
        picAndLrcRequest_.also([this](const QString& whole) { setPlaySongPic(whole); }));
}
