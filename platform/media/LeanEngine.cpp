/*
 * Plays a song through a Playback, which has its own thread, or hands it to a larger engine made
 * on demand. Playback events are posted to the main thread, where handle() updates song_ and
 * report() queues messages for the listener. Both carry a song number that close() raises, so
 * whatever is still queued for an earlier song is dropped. Once handedOver_ is set, the larger
 * engine answers for the song until close().
 */
#include "platform/media/LeanEngine.h"

#include "platform/Dispatch.h"
#include "platform/Module.h"

#include <algorithm>
#include <clocale>

namespace zv {
namespace {

using namespace std::chrono_literals;
using Kind = MediaMessage::Kind;
using EventKind = Playback::Event::Kind;

constexpr qint64 kLoadingFailed = -13;

} // namespace

LeanEngine::LeanEngine(LargerEngineMaker makeLarger) : makeLarger_(std::move(makeLarger))
{
    if (!makeLarger_) {
        makeLarger_ = [] {
            auto* create = loadModule<MediaEngineFactory>("media-engine", "zevaCreateMediaEngine");
            return std::unique_ptr<MediaEngine>(create ? create() : nullptr);
        };
    }
    // The larger engine refuses to start where numbers are written with a decimal comma; Qt's own formatting is
    // unaffected. Set now, before any thread of ours could read the locale.
    std::setlocale(LC_NUMERIC, "C");
}

LeanEngine::~LeanEngine()
{
    // Destroying a Playback joins its thread, so both go while the members their reporters use
    // still exist.
    playback_.reset();
    retired_.clear();
}

void LeanEngine::open(const MediaAddress& address, Milliseconds start, bool paused, Listener listener)
{
    close();
    retire();
    song_.address = address;
    song_.listener = std::move(listener);
    song_.paused = paused;
    song_.start = std::max(start, 0ms);
    if (!address.isPermitted()) {
        song_.state = State::Failed;
        report({Kind::Error, kLoadingFailed, "the address is neither a file nor on the web"});
        return;
    }
    if (needsLargerEngine())
        return handOver(song_.start);
    song_.state = State::Preparing;
    // Through the program's own queue to the main thread, whose order ThreadSanitizer can see, unlike Qt's events.
    const auto reporter = [this, song = songNumber_, owner = QPointer<QObject>(&context_)](Playback::Event event) {
        // Compared on the main thread, where both values change. A handover keeps the song number,
        // so handedOver_ is what stops events the old playback had already queued.
        zv::postToMain(owner, [this, song, event = std::move(event)] {
            if (song == songNumber_ && !handedOver_)
                handle(event);
        });
    };
    playback_ = std::make_unique<Playback>(address, song_.start, paused, static_cast<float>(volume_) / 100, reporter);
}

void LeanEngine::close()
{
    // stop() only signals the thread and silences it. Destroying the playback here would wait for
    // that thread, so it is parked in retired_.
    if (playback_) {
        playback_->stop();
        retired_.push_back(std::move(playback_));
    }
    if (handedOver_ && larger_)
        larger_->close();
    handedOver_ = false;
    song_ = {};
    ++songNumber_;
}

void LeanEngine::retire()
{
    // Only playbacks whose threads have ended are let go, so joining them does not hold up open().
    std::erase_if(retired_, [](const auto& playback) { return playback->hasFinished(); });
}

void LeanEngine::setPaused(bool paused)
{
    if (handedOver_)
        return larger_->setPaused(paused);
    if (paused == song_.paused)
        return;
    song_.paused = paused;
    if (playback_)
        playback_->setPaused(paused);
    if (!isPrepared())
        return;
    song_.state = paused ? State::Paused : State::Playing;
    report({Kind::StateChanged});
}

void LeanEngine::seek(Milliseconds target)
{
    if (handedOver_)
        return larger_->seek(target);
    target = std::max(target, 0ms);
    if (song_.state == State::Preparing) {
        // The playback does not announce a seek that comes before it knows the format, so handle()
        // answers this one on Prepared, with the moved start as its value.
        song_.seekOwed = true;
        song_.start = target;
    } else if (!isPrepared()) {
        return;
    }
    song_.seeking = target;
    playback_->seek(target);
}

void LeanEngine::setVolume(int percent)
{
    // A percent of 150 counts as 100, a gain of 1.0. The value is kept for a larger engine made
    // later.
    volume_ = std::clamp(percent, 0, 100);
    if (playback_)
        playback_->setGain(static_cast<float>(volume_) / 100);
    if (larger_)
        larger_->setVolume(volume_);
}

void LeanEngine::setRate(double rate)
{
    // Lasts from song to song. Going back to 1 leaves a song already handed over where it is.
    rate_ = rate;
    if (larger_)
        larger_->setRate(rate);
    // This engine keeps the pitch only at the rate of 1, so the song goes on in the larger one.
    if (!handedOver_ && needsLargerEngine() && (song_.state == State::Preparing || isPrepared()))
        handOver(position());
}

void LeanEngine::setOption(OptionCategory category, const QString& key, const QString& value)
{
    // Options are never removed, so from the first one on, each permitted song opened goes to the
    // larger engine. The open song stays where it is.
    options_.push_back({category, key, value});
    if (larger_)
        larger_->setOption(category, key, value);
}

MediaEngine* LeanEngine::largerEngine()
{
    // Tried once: a failure is remembered, so later songs do not load the module again. A new
    // engine first catches up on the settings made so far.
    if (!larger_ && !largerFailed_) {
        larger_ = makeLarger_();
        largerFailed_ = !larger_;
        if (larger_) {
            larger_->setVolume(volume_);
            larger_->setRate(rate_);
            for (const Option& option : options_)
                larger_->setOption(option.category, option.key, option.value);
        }
    }
    return larger_.get();
}

/// Goes on with the open song in the larger engine, which from now on reports to the song's listener.
void LeanEngine::handOver(Milliseconds start)
{
    if (playback_) {
        playback_->stop();
        retired_.push_back(std::move(playback_));
    }
    MediaEngine* larger = largerEngine();
    if (!larger) {
        song_.state = State::Failed;
        report({Kind::Error, kLoadingFailed, "the song's format cannot be played"});
        return;
    }
    handedOver_ = true;
    larger->open(song_.address, start, song_.paused, [this, song = songNumber_](const MediaMessage& message) {
        if (song == songNumber_) {
            // A copy, because the listener may close or reopen this engine, which replaces
            // song_.listener while it is still running.
            const Listener listener = song_.listener;
            listener(message);
        }
    });
    // The song already opens at this place; the seek is repeated for the sake of the SeekComplete
    // its listener is owed.
    if (song_.seekOwed)
        larger->seek(start);
}

void LeanEngine::handle(const Playback::Event& event)
{
    switch (event.kind) {
    case EventKind::Prepared:
        song_.state = song_.paused ? State::Paused : State::Playing;
        song_.format = playback_->format();
        report({Kind::Prepared});
        if (song_.seekOwed) {
            // Cleared first, so that a SeekDone that still follows finds nothing to match and the
            // end is told once.
            song_.seeking.reset();
            report({Kind::SeekComplete, song_.start.count()});
        }
        report({Kind::StateChanged});
        report({Kind::AudioRenderingStart});
        return;
    // After seeks to 10 s and then 20 s, a SeekDone of 10000 is passed over and position() goes on
    // reading 20 s.
    case EventKind::SeekDone:
        // Of several quick seeks only the last one ends the seeking.
        if (song_.seeking == Milliseconds(event.value)) {
            song_.seeking.reset();
            report({Kind::SeekComplete, event.value});
        }
        return;
    case EventKind::BufferingStart:
        return report({Kind::BufferingStart});
    case EventKind::BufferingUpdate:
        return report({Kind::BufferingUpdate, event.value});
    case EventKind::BufferingEnd:
        return report({Kind::BufferingEnd});
    case EventKind::Completed:
        song_.state = State::Completed;
        return report({Kind::Completed});
    case EventKind::Failed:
        song_.state = State::Failed;
        return report({Kind::Error, event.value, event.text});
    case EventKind::Unsupported:
        return handOver(song_.seeking.value_or(song_.start));
    }
}

void LeanEngine::report(MediaMessage message)
{
    // Queued, so that the listener may open another song without pulling this one from under its event.
    QMetaObject::invokeMethod(
        &context_,
        [this, song = songNumber_, message = std::move(message)] {
            if (song != songNumber_)
                return;
            const Listener listener = song_.listener;
            listener(message);
        },
        Qt::QueuedConnection);
}

MediaEngine::State LeanEngine::state() const
{
    return handedOver_ ? larger_->state() : song_.state;
}

bool LeanEngine::isPaused() const
{
    return handedOver_ ? larger_->isPaused() : song_.paused;
}

MediaEngine::Milliseconds LeanEngine::position()
{
    if (handedOver_)
        return larger_->position();
    // The playback may still be at the old place, so the target stands in until its SeekDone.
    if (song_.seeking)
        return *song_.seeking;
    if (song_.state == State::Preparing || !playback_)
        return song_.start;
    return playback_->position();
}

MediaEngine::Milliseconds LeanEngine::duration() const
{
    if (handedOver_)
        return larger_->duration();
    // Also 0 once the song has completed or failed, since isPrepared() then no longer holds.
    return playback_ && isPrepared() ? playback_->duration() : 0ms;
}

MediaEngine::Milliseconds LeanEngine::bufferedAhead() const
{
    if (handedOver_)
        return larger_->bufferedAhead();
    return playback_ && isPrepared() ? playback_->bufferedAhead() : 0ms;
}

const MediaFormat& LeanEngine::format() const
{
    return handedOver_ ? larger_->format() : song_.format;
}

} // namespace zv
