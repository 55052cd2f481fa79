#include "platform/media/Playback.h"

#include "platform/media/FlacDecoder.h"
#include "platform/media/Mp3Decoder.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/Source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;
using Kind = Playback::Event::Kind;
using Clock = std::chrono::steady_clock;

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

/// Kept of what was sent, so that pausing can take back what the server had not yet played.
constexpr auto kRecent = 400ms;
constexpr qint64 kChunkBytes = 16 * 1024;
constexpr qint64 kSniffBytes = 4096;
constexpr auto kIdleWait = 200ms;

// The codes of this engine's errors, as the previous engine numbered them.
constexpr qint64 kLoadingFailed = -13;
constexpr qint64 kNoSoundDevice = -16;
constexpr qint64 kUnknownFormat = -17;

} // namespace

/// The playback's thread: everything below runs on it alone.
class Playback::Worker {
public:
    Worker(Playback& owner, const MediaAddress& address, Milliseconds start)
        : owner_(owner), address_(address), output_([&owner] { owner.notifyChange(); }), seekTarget_(start)
    {}

    void run()
    {
        if (address_.kind == MediaAddress::Kind::File)
            source_ = std::make_unique<FileSource>(address_.text);
        else
            source_ = std::make_unique<StreamSource>(
                address_.text, [this] { owner_.notifyChange(); }, waiting());
        if (!sniff() || !openDecoder())
            return;
        play();
    }

private:
    /// Reads the song's beginning and decides who decodes it.
    bool sniff()
    {
        for (;;) {
            if (stopping())
                return false;
            std::array<char, kChunkBytes> chunk;
            const qint64 count = source_->take(chunk.data(), chunk.size());
            head_.append(chunk.data(), count);
            const Source::Status status = source_->status();
            // A transfer cut short before its beginning was read still leaves that beginning to play.
            if (status == Source::Status::Failed && source_->ahead() == 0) {
                report({Kind::Failed, kLoadingFailed, source_->error()});
                return false;
            }
            const bool whole = status == Source::Status::Ended;
            if (head_.size() >= kSniffBytes || whole || count == 0) {
                if (FlacDecoder::recognise(head_))
                    return true;
                switch (Mp3Decoder::recognise(head_, whole)) {
                case Mp3Decoder::Kinship::Mp3:
                    return true;
                case Mp3Decoder::Kinship::Other:
                    report({head_.isEmpty() ? Kind::Failed : Kind::Unsupported, kUnknownFormat,
                            QStringLiteral("the song is empty")});
                    return false;
                case Mp3Decoder::Kinship::NeedMore:
                    break;
                }
            }
            if (count == 0)
                waitForChange();
        }
    }

    bool openDecoder()
    {
        if (FlacDecoder::recognise(head_)) {
            head_.clear();
            flac_ = std::make_unique<FlacDecoder>(*source_, [this] { return waitForChange(), !stopping(); });
            if (!flac_->isValid() || !source_->seek(0))
                return report({Kind::Unsupported}), false;
            return true;
        }
        // Without an index, an exact seek in a stream would fetch everything before the target.
        mp3_ = std::make_unique<Mp3Decoder>(address_.kind == MediaAddress::Kind::Stream);
        if (!mp3_->isValid())
            return report({Kind::Unsupported}), false;
        mp3_->setSize(source_->size());
        mp3_->feed(head_.constData(), head_.size());
        head_.clear();
        return true;
    }

    void play()
    {
        for (;;) {
            if (!obey())
                return;
            if (format_ && !output_.isWorking())
                return report({Kind::Failed, kNoSoundDevice, QStringLiteral("the sound device stopped")});
            if (draining_ && pcm_.empty()) {
                if (!drainsAt_ && !paused_) {
                    output_.start();
                    drainsAt_ = Clock::now() + output_.latency();
                }
                if (drainsAt_ && Clock::now() >= *drainsAt_)
                    return report({Kind::Completed});
                if (drainsAt_) {
                    std::unique_lock lock(owner_.mutex_);
                    owner_.changed_.wait_for(lock, std::min<Clock::duration>(*drainsAt_ - Clock::now(), 20ms));
                } else {
                    waitForChange();
                }
                publishPosition();
                continue;
            }
            if (pcm_.empty() && !decode())
                return;
            if (pcm_.empty())
                continue;
            if (!prepared_) {
                prepared_ = true;
                report({Kind::Prepared});
            }
            if (announceSeek_) {
                announceSeek_ = false;
                report({Kind::SeekDone, seekTarget_.count()});
            }
            // Paused, the corked stream is filled all the same, so that playing on is heard at once.
            if (!send())
                waitForChange();
        }
    }

    /// Whether the song was opened paused and has not been played yet.
    bool waiting() const
    {
        const std::scoped_lock lock(owner_.mutex_);
        return owner_.commands_.paused;
    }

    /// Takes the owner's commands. False when the song is to stop.
    bool obey()
    {
        Commands commands;
        {
            const std::scoped_lock lock(owner_.mutex_);
            commands = owner_.commands_;
            owner_.commands_.seek.reset();
        }
        if (commands.stop)
            return false;
        gain_ = commands.gain;
        if (commands.seek) {
            pendingSeek_ = commands.seek;
            if (format_)
                announceSeek_ = true;
        }
        if (!commands.paused && source_)
            source_->beginPlaying();
        // Before the stream goes on: what was sent to it while paused is from before the seek, and would be heard.
        if (pendingSeek_ && format_)
            applySeek();
        if (commands.paused != paused_) {
            paused_ = commands.paused;
            if (format_ && paused_)
                takeBackUnheard();
            else if (format_)
                output_.setCorked(false);
            if (format_ && prepared_)
                publishPosition();
        }
        return true;
    }

    /// Decodes what the source has, into `pcm_`. False when the song has ended in failure.
    bool decode()
    {
        if (flac_ && buffering_ && source_->status() == Source::Status::Flowing && source_->ahead() < resumeBytes())
            return awaitBytes();
        switch (flac_ ? flac_->decode(pcm_) : mp3_->decode(pcm_)) {
        case Mp3Decoder::Result::NewFormat:
            return takeFormat();
        case Mp3Decoder::Result::Sound:
            if (!pcm_.empty())
                endBuffering();
            return true;
        case Mp3Decoder::Result::NeedMore:
            return feed();
        case Mp3Decoder::Result::Done:
            draining_ = true;
            return prepared_ || (report({Kind::Unsupported}), false);
        case Mp3Decoder::Result::Failed:
            break;
        }
        if (!format_) {
            report({Kind::Unsupported});
            return false;
        }
        report({Kind::Failed, kUnknownFormat, flac_ ? flac_->error() : mp3_->error()});
        return false;
    }

    bool takeFormat()
    {
        const Mp3Decoder::Format format = flac_ ? flac_->format() : mp3_->format();
        if (format_) {
            if (format_->soundsAlike(format))
                return true;
            report({Kind::Failed, kUnknownFormat, QStringLiteral("the song changes its kind of sound")});
            return false;
        }
        if (format.rate <= 0 || format.channels <= 0)
            return report({Kind::Unsupported}), false;
        if (!output_.open(format.rate, format.channels, paused_)) {
            report({Kind::Failed, kNoSoundDevice, QStringLiteral("no sound device could be opened")});
            return false;
        }
        format_ = format;
        if (const qint64 length = flac_ ? flac_->length() : mp3_->length(); length > 0)
            owner_.duration_ = length * 1000 / format.rate;
        {
            const std::scoped_lock lock(owner_.mutex_);
            const QString layout = format.channels == 1   ? QStringLiteral("mono")
                                   : format.channels == 2 ? QStringLiteral("stereo")
                                                          : QStringLiteral("%1 channels").arg(format.channels);
            owner_.format_ =
                flac_ ? MediaFormat{QStringLiteral("flac"),
                                    QStringLiteral("flac"),
                                    QStringLiteral("FLAC (Free Lossless Audio Codec)"),
                                    format.bitRate,
                                    format.rate,
                                    layout}
                      : MediaFormat{
                            QStringLiteral("mp3"), QStringLiteral("mp3"), QStringLiteral("MP3 (MPEG audio layer III)"),
                            format.bitRate,        format.rate,           layout};
        }
        if (seekTarget_ > 0ms && !pendingSeek_)
            pendingSeek_ = seekTarget_;
        if (pendingSeek_)
            applySeek();
        return true;
    }

    /// Gives the decoder more of the song. False when the song has ended in failure.
    bool feed()
    {
        const Source::Status status = source_->status();
        // A transfer cut short fails the song once what did arrive has been played.
        if (status == Source::Status::Failed && (flac_ || source_->ahead() == 0)) {
            report({Kind::Failed, kLoadingFailed, source_->error()});
            return false;
        }
        // The FLAC decoder reads for itself, once a frame's worth has come.
        if (flac_ || (buffering_ && status == Source::Status::Flowing && source_->ahead() < resumeBytes()))
            return awaitBytes();
        std::array<char, kChunkBytes> chunk;
        const qint64 count = source_->take(chunk.data(), chunk.size());
        if (count > 0) {
            endBuffering();
            mp3_->feed(chunk.data(), count);
            publishAhead();
            return true;
        }
        if (status == Source::Status::Ended) {
            if (!format_) {
                report({Kind::Unsupported});
                return false;
            }
            draining_ = true;
            return true;
        }
        return awaitBytes();
    }

    /// The song has run dry: once it was playing, that is told as buffering.
    bool awaitBytes()
    {
        if (prepared_ && !paused_ && !buffering_) {
            buffering_ = true;
            gathered_ = -1;
            report({Kind::BufferingStart});
        }
        if (buffering_)
            reportGathered();
        waitForChange();
        return true;
    }

    void endBuffering()
    {
        if (std::exchange(buffering_, false))
            report({Kind::BufferingEnd});
    }

    qint64 resumeBytes() const { return format_ && format_->bitRate > 0 ? format_->bitRate / 8 : 64 * 1024; }

    void reportGathered()
    {
        const qint64 percent = std::clamp<qint64>(source_->ahead() * 100 / resumeBytes(), 0, 99);
        if (std::exchange(gathered_, percent) != percent)
            report({Kind::BufferingUpdate, percent});
    }

    void applySeek()
    {
        const Milliseconds target = *std::exchange(pendingSeek_, std::nullopt);
        const qint64 sample = target.count() * format_->rate / 1000;
        // Past the end, or nowhere the song can go: it ends there.
        if (flac_) {
            draining_ = !flac_->seek(sample);
        } else {
            const qint64 offset = mp3_->seek(sample);
            draining_ = offset < 0 || !source_->seek(offset);
        }
        seekTarget_ = target;
        drainsAt_.reset();
        if (prepared_)
            output_.flush();
        pcm_.clear();
        recent_.clear();
        sentFrames_ = 0;
        owner_.position_ = owner_.sentUpTo_ = target.count();
    }

    /// Sends what the server takes now of the sound decoded. False when it took nothing.
    bool send()
    {
        const auto sent = static_cast<std::ptrdiff_t>(std::min(pcm_.size(), output_.room()));
        if (sent == 0)
            return false;
        scaled_.resize(static_cast<size_t>(sent));
        std::transform(pcm_.begin(), pcm_.begin() + sent, scaled_.begin(),
                       [gain = gain_](float sample) { return sample * gain; });
        if (!output_.write(scaled_.data(), scaled_.size()))
            return false;
        recent_.insert(recent_.end(), pcm_.begin(), pcm_.begin() + sent);
        const auto keep = static_cast<size_t>(format_->rate * format_->channels * kRecent.count() / 1000);
        if (recent_.size() > 2 * keep)
            recent_.erase(recent_.begin(), recent_.end() - static_cast<std::ptrdiff_t>(keep));
        sentFrames_ += sent / format_->channels;
        pcm_.erase(pcm_.begin(), pcm_.begin() + sent);
        publishPosition();
        publishAhead();
        return true;
    }

    /// Corks the stream; what the server had not yet played is dropped there, and sent again on going on.
    void takeBackUnheard()
    {
        // Measured while the server still plays, so that it counts what the device holds too: a device that cannot
        // take that back plays it out, and its last moments are heard twice rather than lost.
        const std::chrono::microseconds unheardTime = prepared_ ? measuredUnheard() : 0us;
        output_.setCorked(true);
        drainsAt_.reset();
        if (!prepared_)
            return;
        const qint64 unheardFrames =
            std::min<qint64>(std::llround(static_cast<double>(unheardTime.count()) * format_->rate / 1e6),
                             static_cast<qint64>(recent_.size()) / format_->channels);
        output_.flush();
        const auto back = static_cast<std::ptrdiff_t>(unheardFrames * format_->channels);
        pcm_.insert(pcm_.begin(), recent_.end() - back, recent_.end());
        recent_.erase(recent_.end() - back, recent_.end());
        sentFrames_ -= unheardFrames;
    }

    /// How long the sound sent will go on.
    std::chrono::microseconds unheard()
    {
        if (drainsAt_)
            return std::max(0us, std::chrono::ceil<std::chrono::microseconds>(*drainsAt_ - Clock::now()));
        return output_.latency();
    }

    std::chrono::microseconds measuredUnheard()
    {
        if (drainsAt_)
            return unheard();
        return output_.measuredLatency();
    }

    void publishPosition()
    {
        const qint64 latency = unheard().count() * format_->rate / 1'000'000;
        const qint64 heard = std::max<qint64>(0, sentFrames_ - latency);
        owner_.sentUpTo_ = seekTarget_.count() + sentFrames_ * 1000 / format_->rate;
        owner_.position_ = seekTarget_.count() + heard * 1000 / format_->rate;
        owner_.positionTaken_ = steadyMilliseconds();
        owner_.moving_ = !paused_;
    }

    void publishAhead()
    {
        if (address_.kind == MediaAddress::Kind::File)
            owner_.ahead_ = std::max<qint64>(0, owner_.duration_ - owner_.position_);
        else if (format_->bitRate > 0)
            owner_.ahead_ = source_->ahead() * 8000 / format_->bitRate;
    }

    /// Until a command or bytes come, or a while has passed. A paused song has nothing that moves on by itself, so it
    /// waits for as long as that takes, and the process sleeps.
    void waitForChange()
    {
        std::unique_lock lock(owner_.mutex_);
        const auto changed = [this] { return owner_.changes_ != seenChanges_; };
        if (paused_)
            owner_.changed_.wait(lock, changed);
        else
            owner_.changed_.wait_for(lock, kIdleWait, changed);
        seenChanges_ = owner_.changes_;
    }

    bool stopping() const
    {
        const std::scoped_lock lock(owner_.mutex_);
        return owner_.commands_.stop;
    }

    void report(Event event) { owner_.report(std::move(event)); }

    Playback& owner_;
    const MediaAddress address_;
    std::unique_ptr<Source> source_;
    QByteArray head_;
    std::unique_ptr<Mp3Decoder> mp3_;
    std::unique_ptr<FlacDecoder> flac_; ///< In place of `mp3_` for a FLAC song.
    SoundOutput output_;
    std::optional<Mp3Decoder::Format> format_;
    std::vector<float> pcm_;    ///< Decoded and not yet sent.
    std::vector<float> recent_; ///< The last of what was sent.
    std::vector<float> scaled_; ///< What is being sent, at the volume.
    qint64 sentFrames_ = 0;     ///< Since the last seek.
    Milliseconds seekTarget_;
    std::optional<Milliseconds> pendingSeek_;
    float gain_ = 1;
    bool paused_ = false;
    quint64 seenChanges_ = 0;
    bool prepared_ = false;
    bool announceSeek_ = false;
    bool buffering_ = false;
    bool draining_ = false;
    std::optional<Clock::time_point> drainsAt_; ///< When the last sound sent will have been heard.
    qint64 gathered_ = -1;
};

Playback::Playback(const MediaAddress& address, Milliseconds start, bool paused, float gain, Reporter reporter)
    : reporter_(std::move(reporter))
{
    commands_.paused = paused;
    commands_.gain = gain;
    position_ = sentUpTo_ = start.count();
    moving_ = !paused;
    thread_ = std::thread([this, address, start] {
        Worker(*this, address, start).run();
        finished_ = true;
    });
}

Playback::~Playback()
{
    stop();
    thread_.join();
}

void Playback::stop()
{
    {
        const std::scoped_lock lock(mutex_);
        commands_.stop = true;
        ++changes_;
    }
    changed_.notify_all();
    const std::scoped_lock lock(reporting_);
    silenced_ = true;
}

void Playback::setPaused(bool paused)
{
    {
        const std::scoped_lock lock(mutex_);
        commands_.paused = paused;
        ++changes_;
    }
    changed_.notify_all();
}

void Playback::seek(Milliseconds target)
{
    {
        const std::scoped_lock lock(mutex_);
        commands_.seek = target;
        ++changes_;
    }
    changed_.notify_all();
}

void Playback::notifyChange()
{
    {
        const std::scoped_lock lock(mutex_);
        ++changes_;
    }
    changed_.notify_all();
}

void Playback::setGain(float gain)
{
    const std::scoped_lock lock(mutex_);
    commands_.gain = gain;
}

Playback::Milliseconds Playback::position() const
{
    if (!moving_)
        return Milliseconds(position_.load());
    const qint64 since = std::max<qint64>(0, steadyMilliseconds() - positionTaken_);
    return Milliseconds(std::min(position_ + since, sentUpTo_.load()));
}

MediaFormat Playback::format() const
{
    const std::scoped_lock lock(mutex_);
    return format_;
}

void Playback::report(Event event)
{
    const std::scoped_lock lock(reporting_);
    if (!silenced_)
        reporter_(std::move(event));
}

} // namespace zv
