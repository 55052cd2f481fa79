#pragma once

#include "platform/Latest.h"
#include "platform/Timer.h"
#include "platform/media/MediaEngineLoader.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

/// The media engine as an object with properties and signals. It plays one address at a time; nothing is heard from
/// or about a song once it has been shut down. Times are in seconds.
///
/// A song that is to sound and has sounded nothing for `kSilenceLimit`, whether it never began or stalled on the way,
/// finishes with an error: an address may send its headers and then nothing, for ever.
class RXQFFMoviePlayerController : public QObject {
    Q_OBJECT

public:
    /// Long enough for a slow network to fill the buffer again, short enough that the listener does not give up first.
    static constexpr std::chrono::seconds kSilenceLimit{15};

    enum class PlaybackState { Stopped = 0, Playing = 1, Paused = 2, Seeking = 4 };
    enum class LoadState { Unknown = 0, PlaythroughOK = 3, Stalled = 4 };
    enum class FinishReason { Ended = 0, Error = 1 };
    enum class FormatType { Compact = 0, Standard = 1, High = 2, Lossless = 3 };
    using OptionCategory = zv::MediaEngine::OptionCategory;

    /// What is known of the open song, for diagnosis.
    struct Monitor {
        QString httpUrl;
        QString httpHost;
        QVariantMap mediaMeta;
    };

    /// Begins to load the engine in the background, so that the first song need not wait for it. The engine costs a
    /// tenth of a second: start-up calls this once the window has been painted.
    void initialize() { loader_.preload(); }

    /// Shuts the open song down and starts `address`. Volume and start position hold from the first sample. When
    /// `address` was prepared at `lastSeek`, the prepared song is simply let go on.
    void playFromURL(const zv::MediaAddress& address, double lastSeek);
    /// Opens `address` at `lastSeek` paused and out of sight, for a `playFromURL` that is likely to follow: until
    /// then the controller has no song, tells nothing of this one, and keeps it through `stop` and `shutdown`. Only
    /// when nothing is open; a song that fails meanwhile is dropped without a word.
    void prepareFromURL(const zv::MediaAddress& address, double lastSeek);
    /// Whether a prepared song is there for `playFromURL` to go on with.
    [[nodiscard]] bool holdsPreparation() const { return prepared_.has_value(); }
    /// Lets go of the prepared song and the sound device that it holds.
    void dropPreparation();
    /// Lets go of the song and the sound device, and forgets the address.
    void shutdown();
    void play() { setPaused(false); }
    void pause() { setPaused(true); }
    /// Ends the song, and keeps its address.
    void stop();

    [[nodiscard]] const std::optional<zv::MediaAddress>& url() const { return url_; }
    /// Whether the song sounds, or will as soon as it is prepared.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPreparedToPlay() const { return isPreparedToPlay_; }
    [[nodiscard]] PlaybackState playbackState() const;
    [[nodiscard]] LoadState loadState() const { return loadState_; }
    [[nodiscard]] int bufferingProgress() const { return bufferingProgress_; }
    [[nodiscard]] double lastSeekInterval() const { return lastSeekInterval_; }
    [[nodiscard]] double duration() const;
    [[nodiscard]] double playableDuration() const;
    /// Reads the target from the moment of a seek.
    [[nodiscard]] double currentPlaybackTime() const;
    void setCurrentPlaybackTime(double time);
    [[nodiscard]] FormatType playFormatType() const;
    [[nodiscard]] Monitor monitor() const;

    /// Linear amplitude, 0 to 1.
    [[nodiscard]] float volume() const { return volume_; }
    void setVolume(float volume);
    [[nodiscard]] double playbackRate() const { return playbackRate_; }
    void setPlaybackRate(double rate);
    [[nodiscard]] bool shouldAutoplay() const { return shouldAutoplay_; }
    void setShouldAutoplay(bool autoplay) { shouldAutoplay_ = autoplay; }
    /// `value` is a text or a number.
    void setOptionValue(const QVariant& value, const QString& key, OptionCategory category);
    void setFormatOptionValue(const QVariant& value, const QString& key)
    {
        setOptionValue(value, key, OptionCategory::Format);
    }
    void setCodecOptionValue(const QVariant& value, const QString& key)
    {
        setOptionValue(value, key, OptionCategory::Codec);
    }
    void setSwsOptionValue(const QVariant& value, const QString& key)
    {
        setOptionValue(value, key, OptionCategory::Scaler);
    }
    void setPlayerOptionValue(const QVariant& value, const QString& key)
    {
        setOptionValue(value, key, OptionCategory::Player);
    }
    void setMaxBufferSize(int bytes) { setPlayerOptionValue(bytes, "max-buffer-size"); }

Q_SIGNALS:
    void volumeChanged(float volume);
    void loadStateChanged();
    void isPreparedToPlayChanged();
    void playbackStateChanged();
    void playbackFinished(RXQFFMoviePlayerController::FinishReason reason, int error);
    void seekCompleted(double target);
    void firstAudioFrameRendered();

private:
    /// A song opened in advance. Its engine messages are kept from everyone until it is played.
    struct Preparation {
        zv::MediaAddress address;
        double lastSeek = 0;
        bool prepared = false; ///< The engine reported it prepared.
    };

    /// The engine while it holds a song of the controller's own, and not one that was only prepared.
    [[nodiscard]] zv::MediaEngine* song() const { return prepared_ ? nullptr : engine_; }
    void onPreparationEvent(const zv::MediaMessage& message);
    void setPaused(bool paused);
    void applyVolume();
    void postEvent(const zv::MediaMessage& message);
    void setLoadState(LoadState state);
    /// Times the silence of a song that should sound, and forgets it once the song sounds or rests.
    void watchSilence();

    zv::MediaEngineLoader loader_;
    zv::MediaEngine* engine_ = nullptr; ///< Null before the first song, and when the engine cannot be loaded.
    std::optional<zv::MediaAddress> url_;
    zv::Latest song_;
    std::optional<Preparation> prepared_;
    zv::Timer silence_;
    double lastSeekInterval_ = 0;
    double playbackRate_ = 1;
    float volume_ = 1;
    LoadState loadState_ = LoadState::Unknown;
    int bufferingProgress_ = 0;
    bool isPreparedToPlay_ = false;
    bool seeking_ = false;
    bool shouldAutoplay_ = true;
};
