/*
 * Drives one media engine for two kinds of song, the one in play and one opened ahead, and turns
 * the engine's messages into properties and signals. Both kinds share `engine_` and `song_`, so
 * `prepared_` decides whose they are: while it is set, `song()` is null and the controller reads
 * as stopped. Messages of the song in play go to `postEvent`, those of a prepared one to
 * `onPreparationEvent` until `playFromURL` takes it over. Opening, pausing, stopping and each
 * message of the song in play lead to `watchSilence`, which gives up a song that stays silent too
 * long.
 */
#include "app/playback/RXQFFMoviePlayerController.h"

#include "platform/Dispatch.h"
#include "platform/Log.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

using Milliseconds = zv::MediaEngine::Milliseconds;
using EngineState = zv::MediaEngine::State;
using Kind = zv::MediaMessage::Kind;

// The bit rates, in kbit/s, below which an MP3 stream is of each format type.
constexpr qint64 kCompactMp3Below = 90;
constexpr qint64 kStandardMp3Below = 130;
constexpr qint64 kHighMp3Below = 350;

// The codes of the controller's own errors; the engine's are its own.
constexpr qint64 kNoEngine = -1;
constexpr qint64 kSilent = -2;

double toSeconds(Milliseconds time)
{
    return std::chrono::duration<double>(time).count();
}

Milliseconds fromSeconds(double seconds)
{
    // Anything not above 0 becomes 0, NaN included, so the engine is never asked for a negative
    // position: -3 gives 0.
    return std::chrono::duration_cast<Milliseconds>(std::chrono::duration<double>(seconds > 0 ? seconds : 0));
}

/// The query of a play address is a pass to the song.
QString withoutQueries(QString text)
{
    // Cuts from a question mark to the next white space, so words after an address survive: "open
    // a?k=1 failed" becomes "open a failed".
    static const QRegularExpression query(R"(\?\S*)");
    return text.remove(query);
}

} // namespace

void RXQFFMoviePlayerController::playFromURL(const zv::MediaAddress& address, double lastSeek)
{
    // The start position must match too. The same address at another `lastSeek` is dropped below
    // and opened anew.
    if (prepared_ && prepared_->address == address && prepared_->lastSeek == lastSeek) {
        // Read before the reset, which destroys it. If it is false, nothing has to be replayed:
        // the engine's own message is still to come, and by then goes to `postEvent`.
        const bool prepared = prepared_->prepared;
        prepared_.reset();
        url_ = address;
        lastSeekInterval_ = lastSeek;
        engine_->setPaused(!shouldAutoplay_);
        // What the engine said of the song while it was out of sight, now that it is the controller's.
        if (prepared) {
            zv::postToMain(this, song_.also([this] {
                postEvent({Kind::Prepared});
                postEvent({Kind::AudioRenderingStart});
            }));
        }
        watchSilence();
        return;
    }
    // Must come before `shutdown`, because `stop` leaves the engine alone as long as a preparation
    // exists.
    dropPreparation();
    shutdown();
    url_ = address;
    lastSeekInterval_ = lastSeek;
    // Made before the engine is looked for, so that a missing engine is reported the same way as a
    // failing song, with `playbackFinished`.
    auto listener = song_.only([this](const zv::MediaMessage& message) { postEvent(message); });
    engine_ = loader_.engine();
    if (!engine_) {
        zv::postToMain(this, [listener]() mutable {
            listener(zv::MediaMessage{Kind::Error, kNoEngine, "no media engine"});
        });
        return;
    }
    applyVolume();
    engine_->open(address, fromSeconds(lastSeek), !shouldAutoplay_, listener);
    watchSilence();
}

void RXQFFMoviePlayerController::prepareFromURL(const zv::MediaAddress& address, double lastSeek)
{
    // An address kept after `stop` also counts as open; only `shutdown` clears it.
    if (url_ || prepared_)
        return;
    engine_ = loader_.engine();
    if (!engine_)
        return;
    // Set before `open`, so that even the engine's first message finds it and stays hidden.
    prepared_ = Preparation{.address = address, .lastSeek = lastSeek};
    applyVolume();
    // The choice is made anew for each message, not once: after `playFromURL` has cleared
    // `prepared_`, this same listener serves the song in play.
    engine_->open(address, fromSeconds(lastSeek), true, song_.only([this](const zv::MediaMessage& message) {
        if (prepared_)
            onPreparationEvent(message);
        else
            postEvent(message);
    }));
}

// Called only while `prepared_` is set. Of a good song it notes just that it is prepared, which
// `playFromURL` later replays as signals.
void RXQFFMoviePlayerController::onPreparationEvent(const zv::MediaMessage& message)
{
    switch (message.kind) {
    case Kind::Prepared:
        prepared_->prepared = true;
        break;
    case Kind::Error:
    case Kind::Completed:
        // Playing it will fetch it anew, as if it had never been prepared.
        qCDebug(zv::trace).noquote() << "the prepared song is given up:" << withoutQueries(message.text);
        dropPreparation();
        break;
    default:
        break;
    }
}

void RXQFFMoviePlayerController::dropPreparation()
{
    if (!prepared_)
        return;
    prepared_.reset();
    song_.cancel();
    engine_->close();
}

void RXQFFMoviePlayerController::shutdown()
{
    stop();
    url_.reset();
}

void RXQFFMoviePlayerController::stop()
{
    // A prepared song is not the controller's to end.
    if (!prepared_) {
        song_.cancel();
        if (engine_)
            engine_->close();
    }
    // Reset by hand, because the messages that would have done it, such as the end of a seek, no
    // longer arrive once the song is cancelled.
    isPreparedToPlay_ = seeking_ = false;
    bufferingProgress_ = 0;
    // Whoever shows that the song is buffering must hear that it no longer is.
    if (loadState_ == LoadState::Stalled)
        setLoadState(LoadState::PlaythroughOK);
    // Goes back without a signal, so after a stall the last thing listeners hear is
    // `PlaythroughOK`.
    loadState_ = LoadState::Unknown;
    watchSilence();
}

bool RXQFFMoviePlayerController::isPlaying() const
{
    // The order matters: a state other than `Stopped` proves that `engine_` is not null. A song
    // still being prepared reads as `Paused` in `playbackState`, but counts as playing here unless
    // the engine is paused.
    return playbackState() != PlaybackState::Stopped && !engine_->isPaused();
}

RXQFFMoviePlayerController::PlaybackState RXQFFMoviePlayerController::playbackState() const
{
    switch (song() ? song()->state() : EngineState::Idle) {
    case EngineState::Preparing:
    case EngineState::Paused:
        return PlaybackState::Paused;
    case EngineState::Playing:
        return seeking_ ? PlaybackState::Seeking : PlaybackState::Playing;
    default:
        return PlaybackState::Stopped;
    }
}

double RXQFFMoviePlayerController::duration() const
{
    return song() ? toSeconds(song()->duration()) : 0;
}

double RXQFFMoviePlayerController::playableDuration() const
{
    // Measured from the start of the song: at 60 s with 5 s buffered it gives 65.
    return song() ? toSeconds(song()->position() + song()->bufferedAhead()) : 0;
}

double RXQFFMoviePlayerController::currentPlaybackTime() const
{
    return song() ? toSeconds(song()->position()) : 0;
}

void RXQFFMoviePlayerController::setCurrentPlaybackTime(double time)
{
    if (playbackState() == PlaybackState::Stopped)
        return;
    // Holds until the engine reports the seek complete or the song is stopped. A paused song goes
    // on reading as `Paused` meanwhile, since only a playing one can show `Seeking`.
    seeking_ = true;
    engine_->seek(fromSeconds(time));
    Q_EMIT playbackStateChanged();
}

RXQFFMoviePlayerController::FormatType RXQFFMoviePlayerController::playFormatType() const
{
    const zv::MediaFormat format = song() ? song()->format() : zv::MediaFormat();
    if (format.codec == u"ape")
        return FormatType::Lossless;
    const qint64 kilobits = format.bitRate / 1000;
    // An MP3 at 64 kbit/s is `Compact`, at 128 `Standard`, at 320 `High`, and from 350 `Compact`
    // again. A rate of 0 passes this test and ends as `Standard`. Without a song the codec is
    // empty, which gives `Compact`.
    if (format.codec != u"mp3" || (kilobits > 0 && kilobits < kCompactMp3Below) || kilobits >= kHighMp3Below)
        return FormatType::Compact;
    return kilobits < kStandardMp3Below ? FormatType::Standard : FormatType::High;
}

RXQFFMoviePlayerController::Monitor RXQFFMoviePlayerController::monitor() const
{
    Monitor monitor;
    if (url_ && url_->kind == zv::MediaAddress::Kind::Stream)
        monitor = {url_->text, QUrl(url_->text).host()};
    if (!isPreparedToPlay_)
        return monitor;
    // The engine is not null here: `isPreparedToPlay_` is set only by a message of an open song,
    // and `stop` clears it.
    const zv::MediaFormat& format = engine_->format();
    const QVariantMap stream{
        {"type", "audio"},           {"codec_name", format.codec},       {"codec_long_name", format.codecLongName},
        {"bitrate", format.bitRate}, {"sample_rate", format.sampleRate}, {"channel_layout", format.channelLayout},
    };
    monitor.mediaMeta = {
        {"format", format.container},
        {"duration_us", qint64{std::chrono::microseconds(engine_->duration()).count()}},
        {"start_us", 0},
        {"bitrate", format.bitRate},
        {"streams", QVariantList{stream}},
    };
    return monitor;
}

void RXQFFMoviePlayerController::setVolume(float volume)
{
    volume = std::clamp(volume, 0.0F, 1.0F);
    // Compared after clamping, so 1.5 on top of 1.0 is no change and sends no signal.
    if (std::exchange(volume_, volume) == volume)
        return;
    applyVolume();
    Q_EMIT volumeChanged(volume);
}

void RXQFFMoviePlayerController::setPlaybackRate(double rate)
{
    playbackRate_ = rate;
    // Asks the loader and not `engine_`, which is null before the first song, so that a rate
    // chosen early still reaches the engine.
    if (zv::MediaEngine* engine = loader_.engine())
        engine->setRate(rate);
}

void RXQFFMoviePlayerController::setOptionValue(const QVariant& value, const QString& key, OptionCategory category)
{
    if (zv::MediaEngine* engine = loader_.engine())
        engine->setOption(category, key, value.toString());
}

void RXQFFMoviePlayerController::setPaused(bool paused)
{
    // A prepared song reads as stopped, so neither `play` nor `pause` can make it sound before its
    // turn.
    if (playbackState() != PlaybackState::Stopped)
        engine_->setPaused(paused);
    watchSilence();
}

void RXQFFMoviePlayerController::applyVolume()
{
    // Without an engine the value waits in `volume_` until a song is opened. The engine takes
    // whole percent, cut off: 0.456 gives 45.
    if (engine_)
        engine_->setVolume(static_cast<int>(volume_ * 100));
}

void RXQFFMoviePlayerController::postEvent(const zv::MediaMessage& message)
{
    switch (message.kind) {
    case Kind::Diagnostic:
        qCDebug(zv::trace).noquote() << "media engine:" << withoutQueries(message.text);
        break;
    case Kind::Error:
        qWarning().noquote() << "cannot play the song:" << message.text;
        Q_EMIT playbackStateChanged();
        Q_EMIT playbackFinished(FinishReason::Error, static_cast<int>(message.value));
        break;
    case Kind::Prepared:
        isPreparedToPlay_ = true;
        Q_EMIT isPreparedToPlayChanged();
        setLoadState(LoadState::PlaythroughOK);
        break;
    case Kind::Completed:
        Q_EMIT playbackStateChanged();
        Q_EMIT playbackFinished(FinishReason::Ended, 0);
        break;
    case Kind::AudioRenderingStart:
        Q_EMIT firstAudioFrameRendered();
        break;
    case Kind::BufferingStart:
        setLoadState(LoadState::Stalled);
        break;
    case Kind::BufferingEnd:
        setLoadState(LoadState::PlaythroughOK);
        Q_EMIT playbackStateChanged();
        break;
    case Kind::BufferingUpdate:
        bufferingProgress_ = static_cast<int>(message.value);
        break;
    case Kind::SeekComplete:
        seeking_ = false;
        Q_EMIT seekCompleted(toSeconds(Milliseconds(message.value)));
        break;
    case Kind::StateChanged:
        Q_EMIT playbackStateChanged();
        break;
    }
    // Slots may have stopped or started a song by now, so the state is read afresh.
    watchSilence();
}

void RXQFFMoviePlayerController::setLoadState(LoadState state)
{
    loadState_ = state;
    Q_EMIT loadStateChanged();
}

void RXQFFMoviePlayerController::watchSilence()
{
    const EngineState state = song() ? song()->state() : EngineState::Idle;
    const bool shouldSound = (state == EngineState::Preparing || state == EngineState::Playing) && !engine_->isPaused();
    // Sound counts as come once the song is prepared and not stalled.
    if (!shouldSound || (isPreparedToPlay_ && loadState_ != LoadState::Stalled)) {
        silence_.stop();
    } else if (!silence_.isActive()) {
        // A running timer is left alone, so that messages which bring no sound cannot put the
        // limit off: silent from 0 s, with buffering updates at 5 and 10 s, the song still ends at
        // 15 s.
        silence_.startOnce(kSilenceLimit, [this] {
            // Stops first, which closes the engine but keeps the address. The error then goes
            // straight to `postEvent`, since the song's own listener has been cancelled.
            stop();
            postEvent({Kind::Error, kSilent, QStringLiteral("no sound came for %1 s").arg(kSilenceLimit.count())});
        });
    }
}
