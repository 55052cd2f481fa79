/*
 * Drives one libmpv player by asynchronous commands and turns its replies and events into the
 * state, position and messages of the current song. `handle` receives everything the player sends:
 * replies count only if their tag carries the current `songNumber_`, other events only while
 * `song_.started` is set. A song goes from `Preparing` through a playback restart and a readiness
 * check to `Playing` or `Paused`, and ends as `Completed` or `Failed`. The position is a marked
 * value plus the time since, so whatever changes how it advances must mark it first. Messages
 * reach the listener through the event loop.
 */
#include "platform/media/module/MpvEngine.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zv {
namespace {

using namespace std::chrono_literals;
using Kind = MediaMessage::Kind;

/// Between readings the position is worked out from the time gone by, so asking for it never waits for the player.
constexpr auto kPositionLife = 1s;
// The width must match the `quint8` under `Request`, because `handleReply` gets the request back
// by narrowing the tag to its low byte.
constexpr int kRequestBits = 8;

struct Fact {
    const char* property;
    mpv_format format;
};

// Asked for once per song, at its first playback restart. The names and formats must match the
// branches of `handleProperty`, which ignores a name it does not know.
constexpr Fact kFormatFacts[] = {
    {"duration", MPV_FORMAT_DOUBLE},
    {"file-format", MPV_FORMAT_STRING},
    {"audio-codec-name", MPV_FORMAT_STRING},
    {"audio-codec", MPV_FORMAT_STRING},
    {"audio-params/samplerate", MPV_FORMAT_DOUBLE},
    {"audio-params/channels", MPV_FORMAT_STRING},
    {"current-tracks/audio/demux-bitrate", MPV_FORMAT_DOUBLE},
};

// Rounds to the nearest millisecond and lifts negative times to zero: 1.2346 becomes 1235 ms,
// -0.02 becomes 0.
MediaEngine::Milliseconds fromSeconds(double seconds)
{
    return MediaEngine::Milliseconds(std::max(0LL, std::llround(seconds * 1000)));
}

// Fixed notation with three decimals keeps every millisecond and never yields an exponent: 83250
// ms becomes "83.250".
QByteArray secondsText(MediaEngine::Milliseconds time)
{
    return QByteArray::number(std::chrono::duration<double>(time).count(), 'f', 3);
}

// Finds the playlist entry id in the reply to `loadfile`; `handle` later compares it with the id
// in the start event. Without a map or the key there is no id, and the song never counts as
// started.
std::optional<qint64> entryOf(const mpv_node& loadResult)
{
    if (loadResult.format != MPV_FORMAT_NODE_MAP)
        return std::nullopt;
    const mpv_node_list& map = *loadResult.u.list;
    for (int i = 0; i < map.num; ++i) {
        if (std::string_view(map.keys[i]) == "playlist_entry_id")
            return map.values[i].u.int64;
    }
    return std::nullopt;
}

} // namespace

MpvEngine::MpvEngine(std::unique_ptr<MpvHandle> player) : player_(std::move(player))
{
    // Observed once for the life of the player and not tagged with a song, so `handle` relies on
    // `started` to keep changes from before the current song out of it.
    player_->observe("duration", MPV_FORMAT_DOUBLE);
    player_->observe("paused-for-cache", MPV_FORMAT_FLAG);
    player_->observe("cache-buffering-state", MPV_FORMAT_DOUBLE);
}

void MpvEngine::open(const MediaAddress& address, Milliseconds start, bool paused, Listener listener)
{
    // The context object is created by the first `open` and belongs to that thread, so listeners
    // are called there.
    if (!messageContext_) {
        messageContext_ = std::make_unique<QObject>();
        player_->deliverEventsTo([this](const mpv_event& event) { handle(event); });
    }
    // Must come before the new song is filled in: it resets `song_` and raises the number that the
    // tag of `loadfile` will carry.
    close();
    song_.address = address;
    song_.listener = std::move(listener);
    song_.paused = paused;
    // Marked before the address is checked, so that even a refused song shows the position it was
    // asked to start from.
    markPosition(start);
    if (!address.isPermitted()) {
        song_.state = State::Failed;
        report({Kind::Error, MPV_ERROR_LOADING_FAILED, "the address is neither a file nor on the web"});
        return;
    }
    song_.state = State::Preparing;
    // The player keeps its options from song to song, so "none" has to be set explicitly or the
    // start of an earlier song would apply to this one.
    player_->set("start", start > 0ms ? secondsText(start) : "none");
    // Set before loading, so that a song opened paused is not heard.
    applyPause();
    player_->command({"loadfile", address.text.toUtf8().constData()}, tag(Request::Load));
}

void MpvEngine::close()
{
    if (song_.state == State::Preparing || isPrepared())
        player_->command({"stop"});
    song_ = {};
    // From here on, replies tagged for the old song and its messages still in the queue no longer
    // match and are dropped.
    ++songNumber_;
}

void MpvEngine::setPaused(bool paused)
{
    if (paused == song_.paused)
        return;
    // The estimate depends on the state, so it is taken before the state changes; otherwise the
    // time played since the last mark would be lost.
    markPosition(estimatedPosition());
    song_.paused = paused;
    applyPause();
    // While a song is being prepared only the wish is kept; `becomePrepared` chooses the state
    // from it.
    if (!isPrepared())
        return;
    song_.state = paused ? State::Paused : State::Playing;
    requestProgress();
    report({Kind::StateChanged});
}

/// Until the player has begun a seek it still holds the sound of the old position, so going on waits for that.
void MpvEngine::applyPause()
{
    // Pausing is passed on at once. Going on is sent only outside the `Asked` and `Accepted`
    // phases; in those nothing is sent, and `handleReply` and the seek event call this again.
    if (song_.paused)
        player_->set("pause", "yes");
    else if (song_.seekPhase == SeekPhase::None || song_.seekPhase == SeekPhase::Running)
        player_->set("pause", "no");
}

void MpvEngine::seek(Milliseconds target)
{
    target = std::max(target, 0ms);
    // The song is moved out first because `open` resets `song_`, which would wipe the address and
    // listener passed to it. `seekOwed` is set afterwards for the same reason, and makes
    // `becomePrepared` report the seek as complete.
    if (song_.state == State::Preparing) {
        // The player cannot seek in a song that it is still opening, and the old position must not be heard.
        Song opening = std::exchange(song_, Song{});
        open(opening.address, target, opening.paused, std::move(opening.listener));
        song_.seekOwed = true;
    } else if (isPrepared()) {
        // The target shows at once and stands still, since a position does not advance during a
        // seek phase.
        markPosition(target);
        song_.seekPhase = SeekPhase::Asked;
        ++song_.seeksUnanswered;
        player_->command({"seek", secondsText(target).constData(), "absolute+exact"}, tag(Request::Seek));
    }
}

// Takes the cube root to undo that cubing: 50 percent is sent as about 79.37, and 0.7937 cubed is
// 0.5 again.
void MpvEngine::setVolume(int percent)
{
    // The player cubes its volume.
    player_->set("volume", QByteArray::number(100 * std::cbrt(std::clamp(percent, 0, 100) / 100.0)));
}

void MpvEngine::setRate(double rate)
{
    // The time so far must be counted at the old rate. With a mark of 60 s that is 400 ms old at
    // rate 1, then 300 ms at rate 2, the position is 61.0 s; without the new mark all 700 ms would
    // count double, giving 61.4 s.
    markPosition(estimatedPosition());
    rate_ = rate;
    player_->set("speed", QByteArray::number(rate));
}

void MpvEngine::setOption(OptionCategory category, const QString& key, const QString& value)
{
    const auto addTo = [&](const char* list) {
        player_->command({"change-list", list, "append", (key + u'=' + value).toUtf8().constData()});
    };
    switch (category) {
    case OptionCategory::Format:
        return addTo("demuxer-lavf-o");
    case OptionCategory::Codec:
        return addTo("ad-lavc-o");
    case OptionCategory::Scaler:
        return addTo("audio-swresample-o");
    case OptionCategory::Player:
        return player_->set(key == u"max-buffer-size" ? "demuxer-max-bytes" : key.toUtf8().constData(), value.toUtf8());
    }
}

MediaEngine::Milliseconds MpvEngine::position()
{
    // Marking again restarts the age, so that frequent calls ask the player about once a second
    // rather than on each call until the reply comes.
    if (isAdvancing() && Milliseconds(song_.positionAge.elapsed()) >= kPositionLife) {
        markPosition(estimatedPosition());
        requestProgress();
    }
    return estimatedPosition();
}

quint64 MpvEngine::tag(Request request) const
{
    // For song 5 a `Seek` request, whose value is 2, gives 5 * 256 + 2 = 1282; shifting right by 8
    // yields 5 again and the low byte yields 2.
    return songNumber_ << kRequestBits | static_cast<quint64>(request);
}

bool MpvEngine::isPrepared() const
{
    return song_.state == State::Playing || song_.state == State::Paused;
}

bool MpvEngine::isAdvancing() const
{
    return song_.state == State::Playing && !song_.buffering && song_.seekPhase == SeekPhase::None;
}

MediaEngine::Milliseconds MpvEngine::estimatedPosition() const
{
    if (!isAdvancing())
        return song_.position;
    return song_.position + Milliseconds(std::llround(static_cast<double>(song_.positionAge.elapsed()) * rate_));
}

void MpvEngine::markPosition(Milliseconds position)
{
    song_.position = position;
    song_.positionAge.start();
}

void MpvEngine::requestProgress()
{
    player_->request("time-pos", MPV_FORMAT_DOUBLE, tag(Request::Fact));
    player_->request("demuxer-cache-duration", MPV_FORMAT_DOUBLE, tag(Request::Fact));
}

void MpvEngine::handle(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (event.reply_userdata >> kRequestBits == songNumber_)
            handleReply(event);
        return;
    case MPV_EVENT_START_FILE:
        // An entry that is still empty equals no id, so the reply to `Load` must have been handled
        // before this event for the song to count as started.
        song_.started = song_.entry == static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        return;
    default:
        break;
    }
    if (!song_.started)
        return;

    switch (event.event_id) {
    case MPV_EVENT_LOG_MESSAGE:
        return report({Kind::Diagnostic, 0,
                       QString::fromUtf8(static_cast<const mpv_event_log_message*>(event.data)->text).trimmed()});
    case MPV_EVENT_SEEK:
        if (song_.seekPhase == SeekPhase::Accepted)
            song_.seekPhase = SeekPhase::Running;
        return applyPause();
    case MPV_EVENT_PLAYBACK_RESTART:
        return handleRestart();
    case MPV_EVENT_PROPERTY_CHANGE:
        return handleProperty(*static_cast<const mpv_event_property*>(event.data));
    case MPV_EVENT_END_FILE:
        return handleEnd(*static_cast<const mpv_event_end_file*>(event.data));
    default:
        return;
    }
}

void MpvEngine::handleReply(const mpv_event& event)
{
    const bool succeeded = event.error >= 0;
    switch (static_cast<Request>(event.reply_userdata)) {
    case Request::None:
        return;
    case Request::Load:
        if (succeeded) {
            song_.entry = entryOf(static_cast<const mpv_event_command*>(event.data)->result);
        } else {
            song_.state = State::Failed;
            report({Kind::Error, event.error, mpv_error_string(event.error)});
        }
        return;
    // With two seeks under way the first reply lowers the count to 1 and leaves the phase at
    // `Asked`; the second brings it to 0 and settles the phase. A restart belonging to the earlier
    // seek is thus not taken for the end of the later one.
    case Request::Seek:
        // Of several quick seeks only the last one ends the seeking.
        if (--song_.seeksUnanswered == 0)
            song_.seekPhase = succeeded ? SeekPhase::Accepted : SeekPhase::None;
        return applyPause();
    case Request::Fact:
        if (succeeded)
            handleProperty(*static_cast<const mpv_event_property*>(event.data));
        return;
    case Request::Readiness:
        // The state is checked again because several restarts during preparation would each ask,
        // and the song may become prepared only once.
        if (succeeded && song_.state == State::Preparing)
            becomePrepared();
        return;
    }
}

void MpvEngine::handleRestart()
{
    if (song_.state == State::Preparing) {
        for (const Fact& fact : kFormatFacts)
            player_->request(fact.property, fact.format, tag(Request::Fact));
        // The player also "starts" a song of which it could decode nothing; such a song has no output format.
        player_->request("audio-out-params/samplerate", MPV_FORMAT_DOUBLE, tag(Request::Readiness));
    } else if (song_.seekPhase == SeekPhase::Running) {
        // The position is still the target that `seek` marked; restarting its age keeps the time
        // spent seeking from counting as played.
        song_.seekPhase = SeekPhase::None;
        song_.positionAge.start();
        requestProgress();
        report({Kind::SeekComplete, song_.position.count()});
    }
}

void MpvEngine::becomePrepared()
{
    song_.state = song_.paused ? State::Paused : State::Playing;
    // The age has run since `open`, so without this a song that took 3 s to open would appear 3 s
    // further on.
    song_.positionAge.start();
    requestProgress();
    report({Kind::Prepared});
    if (song_.seekOwed)
        report({Kind::SeekComplete, song_.position.count()});
    report({Kind::StateChanged});
    report({Kind::AudioRenderingStart});
}

void MpvEngine::handleEnd(const mpv_event_end_file& end)
{
    // Marked while the state still says playing; after the change the estimate would fall back to
    // the last mark.
    markPosition(estimatedPosition());
    song_.started = false;
    if (end.reason == MPV_END_FILE_REASON_EOF) {
        song_.state = State::Completed;
        report({Kind::Completed});
        return;
    }
    // An end that is neither the end of the file nor an error also fails the song, under a
    // substitute code. A stop sent by `close` does not get here, since `started` is already reset.
    const int error = end.reason == MPV_END_FILE_REASON_ERROR ? end.error : MPV_ERROR_UNKNOWN_FORMAT;
    song_.state = State::Failed;
    report({Kind::Error, error,
            error == MPV_ERROR_AO_INIT_FAILED ? "no sound device could be opened" : mpv_error_string(error)});
}

void MpvEngine::handleProperty(const mpv_event_property& property)
{
    const std::string_view name = property.name;
    // Only "paused-for-cache" is asked for as a flag, so its name is not compared. A property
    // without a value has none of these formats and changes nothing.
    if (property.format == MPV_FORMAT_FLAG) {
        setBuffering(*static_cast<const int*>(property.data) != 0);
    } else if (property.format == MPV_FORMAT_STRING) {
        const QString text = QString::fromUtf8(*static_cast<char* const*>(property.data));
        if (name == "file-format")
            song_.format.container = text;
        else if (name == "audio-codec-name")
            song_.format.codec = text;
        else if (name == "audio-codec")
            song_.format.codecLongName = text;
        else if (name == "audio-params/channels")
            song_.format.channelLayout = text;
    } else if (property.format == MPV_FORMAT_DOUBLE) {
        const double number = *static_cast<const double*>(property.data);
        // During a seek a reading may still be of the old position, so it must not replace the
        // marked target.
        if (name == "time-pos" && song_.seekPhase == SeekPhase::None)
            markPosition(fromSeconds(number));
        else if (name == "duration")
            song_.duration = fromSeconds(number);
        else if (name == "demuxer-cache-duration")
            song_.bufferedAhead = fromSeconds(number);
        else if (name == "cache-buffering-state" && song_.buffering)
            report({Kind::BufferingUpdate, std::llround(number)});
        else if (name == "audio-params/samplerate")
            song_.format.sampleRate = static_cast<int>(number);
        else if (name == "current-tracks/audio/demux-bitrate")
            song_.format.bitRate = std::llround(number);
    }
}

void MpvEngine::setBuffering(bool buffering)
{
    if (buffering == song_.buffering)
        return;
    // Buffering halts the estimate, so the time played is fixed before the flag changes.
    markPosition(estimatedPosition());
    song_.buffering = buffering;
    requestProgress();
    report({buffering ? Kind::BufferingStart : Kind::BufferingEnd});
}

void MpvEngine::report(MediaMessage message)
{
    // Queued, so that the listener may open another song without pulling this one from under its event.
    const auto deliver = [this, song = songNumber_, message = std::move(message)] {
        if (song != songNumber_)
            return;
        // A copy, because the listener may call `open` or `close`, which resets `song_` and would
        // destroy the function while it runs.
        const Listener listener = song_.listener;
        listener(message);
    };
    QMetaObject::invokeMethod(messageContext_.get(), deliver, Qt::QueuedConnection);
}

} // namespace zv
