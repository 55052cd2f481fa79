#include "platform/media/Playback.h"

#include "platform/media/Source.h"

#include <mpg123.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;
using Kind = Playback::Event::Kind;
using Clock = std::chrono::steady_clock;

/// What the sound server holds ahead of the speakers: short, so that the first sample is heard soon after it is sent
/// and a change of volume soon after it is made.
constexpr auto kServerBuffer = 100ms;
/// Kept of what was sent, so that pausing can take back what the server had not yet played.
constexpr auto kRecent = 400ms;
constexpr qint64 kChunkBytes = 16 * 1024;
/// Enough to tell a song's kind, even behind a tag with a picture in it.
constexpr qint64 kLargestTag = qint64(2) << 20;
constexpr qint64 kSniffBytes = 4096;
constexpr auto kIdleWait = 200ms;

// The codes of this engine's errors, as the previous engine numbered them.
constexpr qint64 kLoadingFailed = -13;
constexpr qint64 kNoSoundDevice = -16;
constexpr qint64 kUnknownFormat = -17;

/// The length of the MPEG audio layer III frame whose header is at `p`, or 0 when there is none.
qint64 frameLength(const unsigned char* p)
{
    static constexpr std::array<int, 16> kMpeg1Kilobits = {0,   32,  40,  48,  56,  64,  80,  96,
                                                           112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> kMpeg2Kilobits = {0,  8,  16, 24,  32,  40,  48,  56,
                                                           64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<int, 4> kMpeg1Rates = {44100, 48000, 32000, 0};
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (p[1] >> 3) & 3; // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int layer = (p[1] >> 1) & 3;   // 1: layer III
    const int kilobits = (version == 3 ? kMpeg1Kilobits : kMpeg2Kilobits)[p[2] >> 4];
    const int rate = kMpeg1Rates[(p[2] >> 2) & 3] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (version == 1 || layer != 1 || kilobits == 0 || rate == 0)
        return 0;
    const int padding = (p[2] >> 1) & 1;
    return (version == 3 ? 144 : 72) * kilobits * 1000 / rate + padding;
}

/// Whether the song begins as an MP3 does: a tag, then two frames back to back. 0 means it needs more bytes.
enum class Kinship { Mp3, Other, NeedMore };
Kinship kinship(const QByteArray& head, bool isWhole)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.constData());
    qint64 at = 0;
    if (head.size() >= 10 && head.startsWith("ID3")) {
        const qint64 tag =
            (bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F);
        at = 10 + tag + ((bytes[5] & 0x10) ? 10 : 0);
    } else if (head.size() < 10) {
        return isWhole ? Kinship::Other : Kinship::NeedMore;
    }
    if (at + 4 > head.size())
        return isWhole || at > kLargestTag ? Kinship::Other : Kinship::NeedMore;
    const qint64 length = frameLength(bytes + at);
    if (length == 0)
        return Kinship::Other;
    if (at + length + 4 > head.size())
        return isWhole ? Kinship::Other : Kinship::NeedMore;
    const unsigned char* next = bytes + at + length;
    return frameLength(next) > 0 && (next[1] & 0xFE) == (bytes[at + 1] & 0xFE) ? Kinship::Mp3 : Kinship::Other;
}

/// A connection to the sound server with one stream of 32-bit float samples.
class Output {
public:
    Output() = default;
    Q_DISABLE_COPY_MOVE(Output)
    ~Output()
    {
        if (stream_)
            pa_simple_free(stream_);
    }

    bool open(int rate, int channels)
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
        const auto bytes = static_cast<uint32_t>(
            pa_usec_to_bytes(static_cast<pa_usec_t>(std::chrono::microseconds(kServerBuffer).count()), &spec));
        const pa_buffer_attr buffer{static_cast<uint32_t>(-1), bytes, static_cast<uint32_t>(-1),
                                    static_cast<uint32_t>(-1), static_cast<uint32_t>(-1)};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Zeva音乐", PA_STREAM_PLAYBACK, nullptr, "Zeva音乐", &spec, nullptr, &buffer,
                                &error);
        frameBytes_ = pa_frame_size(&spec);
        return stream_ != nullptr;
    }

    bool write(const float* samples, size_t count)
    {
        int error = 0;
        return pa_simple_write(stream_, samples, count * sizeof(float), &error) == 0;
    }

    /// How long what has been sent will sound before the last of it is heard.
    std::chrono::microseconds latency() const
    {
        int error = 0;
        const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
        return std::chrono::microseconds(latency == static_cast<pa_usec_t>(-1) ? 0 : latency);
    }

    void flush()
    {
        int error = 0;
        pa_simple_flush(stream_, &error);
    }

private:
    pa_simple* stream_ = nullptr;
    size_t frameBytes_ = 0;
};

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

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
            source_ = std::make_unique<StreamSource>(address_.text, [this] { owner_.changed_.notify_all(); });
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
            const qint64 count = source_->take(chunk.data(), std::min<qint64>(chunk.size(), kLargestTag));
            head_.append(chunk.data(), count);
            const Source::Status status = source_->status();
            if (status == Source::Status::Failed) {
                report({Kind::Failed, kLoadingFailed, source_->error()});
                return false;
            }
            const bool whole = status == Source::Status::Ended;
            if (head_.size() >= kSniffBytes || whole || count == 0) {
                switch (kinship(head_, whole)) {
                case Kinship::Mp3:
                    return true;
                case Kinship::Other:
                    report({head_.isEmpty() ? Kind::Failed : Kind::Unsupported, kUnknownFormat,
                            QStringLiteral("the song is empty")});
                    return false;
                case Kinship::NeedMore:
                    break;
                }
            }
            if (count == 0)
                waitForChange();
        }
    }

    bool openDecoder()
    {
        int error = MPG123_OK;
        decoder_.reset(mpg123_new(nullptr, &error));
        if (!decoder_)
            return report({Kind::Unsupported}), false;
        mpg123_handle* mh = decoder_.get();
        long flags = MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2;
        // Without an index, an exact seek in a stream would fetch everything before the target.
        if (address_.kind == MediaAddress::Kind::Stream)
            flags |= MPG123_FUZZY;
        mpg123_param(mh, MPG123_ADD_FLAGS, flags, 0);
        mpg123_format_none(mh);
        const long* rates = nullptr;
        size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (size_t i = 0; i < rateCount; ++i)
            mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        if (mpg123_open_feed(mh) != MPG123_OK)
            return report({Kind::Unsupported}), false;
        if (source_->size() > 0)
            mpg123_set_filesize(mh, static_cast<off_t>(source_->size()));
        mpg123_feed(mh, reinterpret_cast<const unsigned char*>(head_.constData()), head_.size());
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
            paused_ = commands.paused;
            if (paused_ && format_)
                takeBackUnheard();
        }
        if (pendingSeek_ && format_)
            applySeek();
        return true;
    }

    /// Decodes what the source has, into `pcm_`. False when the song has ended in failure.
    bool decode()
    {
        std::array<unsigned char, kChunkBytes> out;
        size_t done = 0;
        const int result = mpg123_read(decoder_.get(), out.data(), out.size(), &done);
        const auto* samples = reinterpret_cast<const float*>(out.data());
        pcm_.assign(samples, samples + done / sizeof(float));
        switch (result) {
        case MPG123_NEW_FORMAT:
            return takeFormat();
        case MPG123_OK:
            return true;
        case MPG123_NEED_MORE:
            return !pcm_.empty() || feed();
        case MPG123_DONE:
            draining_ = true;
            return format_ || (report({Kind::Unsupported}), false);
        default:
            break;
        }
        if (!format_) {
            report({Kind::Unsupported});
            return false;
        }
        report({Kind::Failed, kUnknownFormat, QString::fromUtf8(mpg123_plain_strerror(result))});
        return false;
    }

    bool takeFormat()
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        mpg123_getformat(decoder_.get(), &rate, &channels, &encoding);
        if (format_) {
            if (format_->rate == rate && format_->channels == channels)
                return true;
            report({Kind::Failed, kUnknownFormat, QStringLiteral("the song changes its kind of sound")});
            return false;
        }
        if (!output_.open(static_cast<int>(rate), channels)) {
            report({Kind::Failed, kNoSoundDevice, QStringLiteral("no sound device could be opened")});
            return false;
        }
        format_ = Format{static_cast<int>(rate), channels};
        mpg123_frameinfo info{};
        mpg123_info(decoder_.get(), &info);
        const off_t length = mpg123_length(decoder_.get());
        if (length > 0)
            owner_.duration_ = length * 1000 / rate;
        {
            const std::scoped_lock lock(owner_.mutex_);
            owner_.format_ = {QStringLiteral("mp3"),
                              QStringLiteral("mp3"),
                              QStringLiteral("MP3 (MPEG audio layer III)"),
                              qint64{info.bitrate} * 1000,
                              static_cast<int>(rate),
                              channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo")};
        }
        bitRate_ = qint64{info.bitrate} * 1000;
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
        if (status == Source::Status::Failed) {
            report({Kind::Failed, kLoadingFailed, source_->error()});
            return false;
        }
        if (buffering_ && status == Source::Status::Flowing && source_->ahead() < resumeBytes()) {
            reportGathered();
            waitForChange();
            return true;
        }
        std::array<char, kChunkBytes> chunk;
        const qint64 count = source_->take(chunk.data(), chunk.size());
        if (count > 0) {
            if (buffering_) {
                buffering_ = false;
                report({Kind::BufferingEnd});
            }
            mpg123_feed(decoder_.get(), reinterpret_cast<const unsigned char*>(chunk.data()), count);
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
        if (prepared_ && !paused_ && !buffering_) {
            buffering_ = true;
            gathered_ = -1;
            report({Kind::BufferingStart});
        }
        waitForChange();
        return true;
    }

    qint64 resumeBytes() const { return bitRate_ > 0 ? bitRate_ / 8 : 64 * 1024; }

    void reportGathered()
    {
        const qint64 percent = std::clamp<qint64>(source_->ahead() * 100 / resumeBytes(), 0, 99);
        if (std::exchange(gathered_, percent) != percent)
            report({Kind::BufferingUpdate, percent});
    }

    void applySeek()
    {
        const Milliseconds target = *std::exchange(pendingSeek_, std::nullopt);
        off_t inputOffset = 0;
        const off_t sample =
            mpg123_feedseek(decoder_.get(), target.count() * format_->rate / 1000, SEEK_SET, &inputOffset);
        if (sample < 0 || !source_->seek(inputOffset)) {
            // Past the end, or nowhere the song can go: it ends there.
            draining_ = true;
        } else {
            draining_ = false;
        }
        seekTarget_ = target;
        drainsAt_.reset();
        if (prepared_)
            output_.flush();
        pcm_.clear();
        recent_.clear();
        sentFrames_ = 0;
        owner_.position_ = target.count();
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
        publishPosition();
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
        owner_.position_ = seekTarget_.count() + heard * 1000 / format_->rate;
    }

    void publishAhead()
    {
        if (address_.kind == MediaAddress::Kind::File)
            owner_.ahead_ = std::max<qint64>(0, owner_.duration_ - owner_.position_);
        else if (bitRate_ > 0)
            owner_.ahead_ = source_->ahead() * 8000 / bitRate_;
    }

    void waitForChange()
    {
        std::unique_lock lock(owner_.mutex_);
        owner_.changed_.wait_for(lock, kIdleWait);
    }

    bool stopping() const
    {
        const std::scoped_lock lock(owner_.mutex_);
        return owner_.commands_.stop;
    }

    void report(Event event) { owner_.report(std::move(event)); }

    struct Format {
        int rate;
        int channels;
    };

    Playback& owner_;
    const MediaAddress address_;
    std::unique_ptr<Source> source_;
    QByteArray head_;
    Decoder decoder_{nullptr, mpg123_delete};
    Output output_;
    std::optional<Format> format_;
    qint64 bitRate_ = 0;
    std::vector<float> pcm_;    ///< Decoded and not yet sent.
    std::vector<float> recent_; ///< The last of what was sent.
    qint64 sentFrames_ = 0;     ///< Since the last seek.
    Milliseconds seekTarget_;
    std::optional<Milliseconds> pendingSeek_;
    float gain_ = 1;
    bool paused_ = false;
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
    position_ = start.count();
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
    }
    changed_.notify_all();
}

void Playback::seek(Milliseconds target)
{
    {
        const std::scoped_lock lock(mutex_);
        commands_.seek = target;
    }
    changed_.notify_all();
}

void Playback::setGain(float gain)
{
    const std::scoped_lock lock(mutex_);
    commands_.gain = gain;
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
