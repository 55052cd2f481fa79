#pragma once

#include "app/playback/PlayMode.h"
#include "app/playback/RXQFFMoviePlayerController.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Clock.h"
#include "platform/Latest.h"
#include "platform/Shared.h"
#include "platform/Timer.h"

struct OnCompleteParam;
enum class SongRequestType;

/// The music player: plays the queue's current song from a file or the service, steps through the queue, skips songs
/// that fail, and fetches each song's lyric and picture. Times are in seconds; an empty path means that there is none.
///
/// Besides its signals it posts `ZVPlayMusicItemChange`, `ZVPlayMusicItemPauseOrPlay`, `ZVMusicPlayBuffering` (with a
/// bool) and "NetWorkDisconnected".
class ZVMusicPlayer : public RXQFFMoviePlayerController {
    Q_OBJECT

public:
    static ZVMusicPlayer& sharedZVMusicPlayer() { return zv::shared<ZVMusicPlayer>(); }
    ZVMusicPlayer();

    /// Plays the song at a list index of the queue; unless `forced`, a song that already plays just goes on.
    void playItemIndex(int index, bool forced);
    /// `forced`: the listener asked for the step, which then moves on and wraps in every play mode.
    void playItemNext(bool forced);
    void playItemPrevious(bool forced);
    void playOrPause();
    /// `playOrPause` for those who mean only one of the two. Pausing also gives up a song that waits for its address.
    void resumePlayback();
    void pausePlayback();
    /// Starts a song from its beginning, or stops when there is none.
    void playWithOnlineItem(const OnlineMediaItemPtr& song);
    /// Opens the song restored at launch, paused where it was left, so that the first play need only let it sound.
    /// Nothing that starting a song does happens here: it is neither counted nor announced, and stays not playing.
    void prepareCurrentSong();
    /// Streams a station's song, without the lyric, picture and counting that come with `playWithOnlineItem`.
    void playItemRadio(const OnlineMediaItemPtr& song);
    /// Goes on with the current song at `audioQuality`: at once when it plays or `forced`, else at the next play.
    void changeMusicQuality(bool forced);
    /// The queue deleted the song in hand. Its successor starts if that song was playing, and waits otherwise.
    void leaveDeletedSong();

    /// The listener has begun to drag a progress control: `currentTime` stands still until the seek.
    void updateCurrentPosition() { isDragSlider_ = true; }
    void seekItemPositionWith(double fraction);

    [[nodiscard]] bool bIsPlaying() const { return bIsPlaying_; }
    [[nodiscard]] bool isDragSlider() const { return isDragSlider_; }
    [[nodiscard]] bool isChangeMusicQuality() const { return isChangeMusicQuality_; }
    [[nodiscard]] double currentTime() const { return currentTime_; }
    /// While a song plays, a time more than 2 s from its position is a request to seek there.
    void setCurrentTime(double time);
    [[nodiscard]] double totalTime() const { return totalTime_; }
    void setTotalTime(double time);
    [[nodiscard]] PlayMode playMode() const { return playMode_; }
    void setPlayMode(PlayMode mode);
    [[nodiscard]] PlayListType playListType() const { return playListType_; }
    void setPlayListType(PlayListType type);
    [[nodiscard]] LyricState songLrcState() const { return songLrcState_; }
    void setSongLrcState(LyricState state);
    [[nodiscard]] const QString& playSongLrc() const { return playSongLrc_; }
    void setPlaySongLrc(const QString& path);
    [[nodiscard]] const QString& playSongPic() const { return playSongPic_; }
    void setPlaySongPic(const QString& path);
    /// Makes a picture stored from the service the song's once a decode off the main thread has found it whole, unless
    /// the song has changed meanwhile. A broken one is deleted, so that it is fetched again.
    void setStoredSongPic(const QString& path);
    /// The decimal id of the song last started.
    [[nodiscard]] const QString& playResID() const { return playResID_; }
    void setPlayResID(const QString& id) { playResID_ = id; }
    [[nodiscard]] AudioQuality audioQuality() const { return audioQuality_; }
    void setAudioQuality(AudioQuality quality) { audioQuality_ = quality; }
    /// Kept here for the shell; the player itself asks the reachability.
    [[nodiscard]] bool isNetworkDisconnected() const { return isNetworkDisconnected_; }
    void setIsNetworkDisconnected(bool disconnected) { isNetworkDisconnected_ = disconnected; }

Q_SIGNALS:
    void bIsPlayingChanged(bool playing);
    void currentTimeChanged(double time);
    void totalTimeChanged(double time);
    void playModeChanged(PlayMode mode);
    void playListTypeChanged(PlayListType type);
    /// Also sent when the next song puts the lyric into the state that it already had.
    void songLrcStateChanged(LyricState state);
    void playSongLrcChanged(const QString& path);
    void playSongPicChanged(const QString& path);

    /// `currentTime` jumped.
    void seeked(double time);
    /// The queue moved to the next or previous song, so a feeder may want to fetch more.
    void stepped();
    /// The song belongs first in the recently played list. Not sent for a station's songs.
    void recentSongPlayed(const OnlineMediaItemPtr& song);
    /// One more play for the signed-in listener's total.
    void playCounted();

private:
    /// What `prepareCurrentSong` opened.
    struct Preparation {
        qint64 songId = 0;
        AudioQuality quality = AudioQuality::None;
        std::optional<zv::MediaAddress> stream; ///< The address that the service gave, once it has come.
        qint64 streamSince = 0;                 ///< When it came, in milliseconds since the epoch.
    };

    void step(bool backwards, bool forced);
    /// `keepPreparation`: the song that comes next is the prepared one.
    void unload(bool keepPreparation = false);
    void forgetSong(bool keepPreparation = false);
    [[nodiscard]] bool isPrepared(const OnlineMediaItemInfo& song) const;
    void forgetPreparation();
    bool startSong(const OnlineMediaItemPtr& song);
    bool streamSong(const OnlineMediaItemInfo& song, SongRequestType type);
    void playAddress(const zv::MediaAddress& address, qint64 songId);
    [[nodiscard]] bool holds(const OnlineMediaItemInfo& song) const;
    void playMusicErrorHandle();
    void moviePlayBackDidFinish(FinishReason reason);

    void requestPicAndLrc(const OnlineMediaItemInfo& song);
    void onPicCallBack(const OnCompleteParam& answer);
    void onLrcCallBack(const OnCompleteParam& answer);

    void setBIsPlaying(bool playing);
    void updatePlayInfo();
    void clearTimes();
    void showTime(double time);

    bool bIsPlaying_ = false;
    bool bFirstPlayLastIndex_ = true; ///< No song has started yet, so the restored one resumes where it was left.
    bool isPreviousMode_ = false;
    bool isDragSlider_ = false;
    bool isChangeMusicQuality_ = false;
    bool isNetworkDisconnected_ = false;
    bool awaitsAddress_ = false;
    bool currentTimeWritten_ = false;
    int errorsInARow_ = 0;
    PlayMode playMode_;
    PlayListType playListType_ = PlayListType::Ordinary;
    LyricState songLrcState_ = LyricState::None;
    AudioQuality audioQuality_ = AudioQuality::None;
    double currentTime_ = 0;
    double totalTime_ = 0;
    QString playSongPic_;
    QString playSongLrc_;
    QString playResID_;
    std::optional<Preparation> preparation_;
    zv::Latest preparationRequest_;
    zv::Latest addressRequest_;
    zv::Latest picAndLrcRequest_;
    zv::Timer timer_;
};
