/*
 * Runs a song's bytes through the MP3 or FLAC decoder until it ends, fails or uses up its steps,
 * and tells whether sound came of it. The two paths differ in who moves the data: the MP3 loop
 * hands over a bite whenever the decoder asks, while the FLAC decoder is given a source over the
 * same array. Both turn away bytes that the format's own check does not recognise before a decoder
 * is made.
 */
#include "tests/robustness/SongDecoding.h"

#include "platform/media/FlacDecoder.h"
#include "platform/media/Mp3Decoder.h"
#include "platform/media/Source.h"

#include <algorithm>

namespace test {
namespace {

/// A whole song in memory.
class Bytes final : public zv::Source {
public:
    // Only a reference is kept, so the array must outlive the source.
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}
    qint64 take(char* data, qint64 size) override
    {
        const qint64 count = std::clamp<qint64>(bytes_.size() - at_, 0, size);
        std::copy_n(bytes_.constData() + at_, count, data);
        at_ += count;
        return count;
    }
    bool seek(qint64 offset) override
    {
        // The very end is a valid place to go, after which status() is Ended. A refused seek
        // leaves the position as it was.
        if (offset < 0 || offset > bytes_.size())
            return false;
        at_ = offset;
        return true;
    }
    Status status() const override { return at_ >= bytes_.size() ? Status::Ended : Status::Flowing; }
    QString error() const override { return {}; }
    qint64 size() const override { return bytes_.size(); }
    qint64 ahead() const override { return bytes_.size() - at_; }
    qint64 position() const override { return at_; }

private:
    const QByteArray& bytes_;
    qint64 at_ = 0;
};

} // namespace

std::optional<bool> decodesAsMp3(const QByteArray& song, int steps)
{
    using zv::Mp3Decoder;
    if (Mp3Decoder::recognise(song, true) != Mp3Decoder::Kinship::Mp3)
        return false;
    Mp3Decoder decoder(true);
    decoder.setSize(song.size());
    std::vector<float> pcm;
    std::optional<Mp3Decoder::Format> format;
    bool sounded = false;
    constexpr qint64 kBite = 4096;
    qint64 fed = 0;
    for (; steps > 0; --steps) {
        switch (decoder.decode(pcm)) {
        case Mp3Decoder::Result::Sound:
            sounded = true;
            break;
        case Mp3Decoder::Result::NewFormat:
            if (format) {
                // The player gives up on a song whose sound changes its kind; one that does not is read on.
                if (!format->soundsAlike(decoder.format()))
                    return sounded;
                break;
            }
            format = decoder.format();
            // One seek into the middle, as the listener would make one.
            if (const qint64 offset = decoder.seek(decoder.length() / 2); offset >= 0 && offset <= song.size())
                fed = offset;
            break;
        case Mp3Decoder::Result::NeedMore:
            // The count may overshoot: a song of 5000 bytes goes in as 4096 and then 904, which
            // leaves `fed` at 8192.
            if (fed >= song.size())
                return sounded;
            decoder.feed(song.constData() + fed, std::min(kBite, song.size() - fed));
            fed += kBite;
            break;
        case Mp3Decoder::Result::Done:
        case Mp3Decoder::Result::Failed:
            return sounded;
        }
    }
    // Running out of steps gives neither true nor false, even if sound was heard on the way.
    return std::nullopt;
}

bool decodesAsFlac(const QByteArray& song)
{
    using zv::FlacDecoder;
    if (!FlacDecoder::recognise(song))
        return false;
    Bytes source(song);
    FlacDecoder decoder(source, [] { return false; });
    std::vector<float> pcm;
    bool sounded = false;
    for (int steps = 0; steps < 100'000; ++steps) {
        switch (decoder.decode(pcm)) {
        case FlacDecoder::Result::NewFormat:
            if (decoder.length() > 0)
                decoder.seek(decoder.length() / 2);
            break;
        case FlacDecoder::Result::Sound:
            sounded = sounded || !pcm.empty();
            // One decode that yields samples is enough, and a later empty one does not undo it.
            break;
        // The whole song is in memory already, so waiting would bring nothing and this ends the
        // run too.
        case FlacDecoder::Result::NeedMore:
        case FlacDecoder::Result::Done:
        case FlacDecoder::Result::Failed:
            return sounded;
        }
    }
    return sounded;
}

} // namespace test
