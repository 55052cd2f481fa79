#include "platform/media/Playback.h"

#include "platform/media/FlacDecoder.h"
#include "platform/media/Mp3Decoder.h"
#include "platform/media/Source.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <dlfcn.h>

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

/// What the sound server holds ahead of the speakers: short, so that the first sample is heard soon after it is sent
/// and a change of volume soon after it is made.
constexpr auto kServerBuffer = 100ms;
constexpr auto kStartAfter = 10ms;
/// Kept of what was sent, so that pausing can take back what the server had not yet played.
constexpr auto kRecent = 400ms;
constexpr qint64 kChunkBytes = 16 * 1024;
constexpr qint64 kSniffBytes = 4096;
constexpr auto kIdleWait = 200ms;

// The codes of this engine's errors, as the previous engine numbered them.
constexpr qint64 kLoadingFailed = -13;
constexpr qint64 kNoSoundDevice = -16;
constexpr qint64 kUnknownFormat = -17;

/// The sound server's simple interface, opened by the first song: its library brings a dozen others (codecs for
/// sound files among them) that a program which has played nothing has no use for.
struct SoundServer {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_free) close = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;

    /// Null when the library is not there.
    static const SoundServer* get()
    {
        static const SoundServer server = load();
        return server.open ? &server : nullptr;
    }

private:
    static SoundServer load()
    {
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return {};
        SoundServer server;
        const auto bind = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        const bool complete = bind(server.open, "pa_simple_new") && bind(server.close, "pa_simple_free") &&
                              bind(server.write, "pa_simple_write") && bind(server.latency, "pa_simple_get_latency") &&
                              bind(server.flush, "pa_simple_flush");
        return complete ? server : SoundServer{};
    }
};

/// A connection to the sound server with one stream of 32-bit float samples.
class Output {
public:
    Output() = default;
    Q_DISABLE_COPY_MOVE(Output)
    ~Output()
    {
        if (stream_)
            server_->close(stream_);
    }

    bool open(int rate, int channels)
    {
        server_ = SoundServer::get();
        if (!server_)
            return false;
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
        const auto bytesOf = [&](std::chrono::milliseconds time) {
            return static_cast<uint32_t>(time.count() * rate / 1000 * channels * sizeof(float));
        };
        constexpr auto kUnset = static_cast<uint32_t>(-1);
        // The server begins as soon as it has the first few milliseconds, rather than its whole buffer.
        const pa_buffer_attr buffer{kUnset, bytesOf(kServerBuffer), bytesOf(kStartAfter), kUnset, kUnset};
        int error = 0;
        stream_ = server_->open(nullptr, "Zeva音乐", PA_STREAM_PLAYBACK, nullptr, "Zeva音乐", &spec, nullptr, &buffer,
                                &error);
        return stream_ != nullptr;
    }

    bool write(const float* samples, size_t count)
    {
        int error = 0;
        return server_->write(stream_, samples, count * sizeof(float), &error) == 0;
    }

    /// How long what has been sent will sound before the last of it is heard.
    std::chrono::microseconds latency() const
    {
        int error = 0;
        const pa_usec_t latency = server_->latency(stream_, &error);
        return std::chrono::microseconds(latency == static_cast<pa_usec_t>(-1) ? 0 : latency);
    }

    void flush()
    {
        int error = 0;
        server_->flush(stream_, &error);
    }

private:
    const SoundServer* server_ = nullptr;
    pa_simple* stream_ = nullptr;
};

} // namespace

/// The playback's thread: everything below runs on it alone.
class Playback::Worker {
public:
    Worker(Playback& owner, const MediaAddress& address, Milliseconds start)
        : owner_(owner), address_(address), seekTarget_(start)
    {}

    void run()
    {
        if (address_.kind == MediaAddress::Kind::File)
            source_ = std::make_unique<FileSource>(address_.text);
        else
            source_ = std::make_unique<StreamSource>(address_.text, [this] { owner_.notifyChange(); });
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
            if (status == Source::Status::Failed) {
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
            if (draining_ && pcm_.empty()) {
                if (!drainsAt_ && !paused_)
                    drainsAt_ = Clock::now() + output_.latency();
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
            if (paused_) {
                waitForChange();
                continue;
            }
            if (!send())
                return report({Kind::Failed, kNoSoundDevice, QStringLiteral("the sound device stopped")});
        }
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
        if (commands.paused != paused_) {
            // What the server has not yet played is measured while it still plays.
            if (commands.paused && format_)
                takeBackUnheard();
            paused_ = commands.paused;
            if (paused_ && format_ && prepared_)
                publishPosition();
        }
        if (pendingSeek_ && format_)
            applySeek();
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
            if (format_->rate == format.rate && format_->channels == format.channels)
                return true;
            report({Kind::Failed, kUnknownFormat, QStringLiteral("the song changes its kind of sound")});
            return false;
        }
        if (format.rate <= 0 || format.channels <= 0)
            return report({Kind::Unsupported}), false;
        if (!output_.open(format.rate, format.channels)) {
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

    bool send()
    {
        std::vector<float> scaled(pcm_.size());
        std::ranges::transform(pcm_, scaled.begin(), [gain = gain_](float sample) { return sample * gain; });
        if (!output_.write(scaled.data(), scaled.size()))
            return false;
        recent_.insert(recent_.end(), pcm_.begin(), pcm_.end());
        const auto keep = static_cast<size_t>(format_->rate * format_->channels * kRecent.count() / 1000);
        if (recent_.size() > 2 * keep)
            recent_.erase(recent_.begin(), recent_.end() - static_cast<std::ptrdiff_t>(keep));
        sentFrames_ += static_cast<qint64>(pcm_.size()) / format_->channels;
        pcm_.clear();
        publishPosition();
        publishAhead();
        return true;
    }

    /// The server drops what it has not played, and it is sent again on going on.
    void takeBackUnheard()
    {
        if (!prepared_)
            return;
        const qint64 unheardFrames =
            std::min<qint64>(std::llround(static_cast<double>(unheard().count()) * format_->rate / 1e6),
                             static_cast<qint64>(recent_.size()) / format_->channels);
        drainsAt_.reset();
        output_.flush();
        const auto back = static_cast<std::ptrdiff_t>(unheardFrames * format_->channels);
        pcm_.insert(pcm_.begin(), recent_.end() - back, recent_.end());
        recent_.erase(recent_.end() - back, recent_.end());
        sentFrames_ -= unheardFrames;
    }

    /// How long the sound sent will go on.
    std::chrono::microseconds unheard() const
    {
        if (paused_)
            return 0us;
        if (drainsAt_)
            return std::max(0us, std::chrono::ceil<std::chrono::microseconds>(*drainsAt_ - Clock::now()));
        return output_.latency();
    }

    void publishPosition()
    {
        const qint64 latency = unheard().count() * format_->rate / 1'000'000;
        const qint64 heard = std::max<qint64>(0, sentFrames_ - latency);
        owner_.sentUpTo_ = seekTarget_.count() + sentFrames_ * 1000 / format_->rate;
        owner_.position_ = seekTarget_.count() + heard * 1000 / format_->rate;
        owner_.positionTaken_ = steadyMilliseconds();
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
    Output output_;
    std::optional<Mp3Decoder::Format> format_;
    std::vector<float> pcm_;    ///< Decoded and not yet sent.
    std::vector<float> recent_; ///< The last of what was sent.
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
