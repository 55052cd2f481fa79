#include "platform/media/Mp3Decoder.h"

#include <mpg123.h>

#include <array>

namespace zv {
namespace {

/// Enough to tell a song's kind, even behind a tag with a picture in it.
constexpr qint64 kLargestTag = qint64(2) << 20;
/// About a tenth of a second of stereo sound at 44.1 kHz: the sound server starts with its buffer nearly full.
constexpr size_t kLargestDecode = 32 * 1024;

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

} // namespace

Mp3Decoder::Kinship Mp3Decoder::recognise(const QByteArray& head, bool isWhole)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.constData());
    const Kinship unsure = isWhole ? Kinship::Other : Kinship::NeedMore;
    if (head.size() < 10)
        return unsure;
    qint64 at = 0;
    if (head.startsWith("ID3")) {
        const qint64 tag =
            (bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F);
        at = 10 + tag + ((bytes[5] & 0x10) ? 10 : 0);
        if (at > kLargestTag)
            return Kinship::Other;
    }
    if (at + 4 > head.size())
        return unsure;
    const qint64 length = frameLength(bytes + at);
    if (length == 0)
        return Kinship::Other;
    if (at + length + 4 > head.size())
        return unsure;
    const unsigned char* next = bytes + at + length;
    // The second frame must be of the same version, layer and sample rate.
    const bool alike = (next[1] & 0xFE) == (bytes[at + 1] & 0xFE) && (next[2] & 0x0C) == (bytes[at + 2] & 0x0C);
    return frameLength(next) > 0 && alike ? Kinship::Mp3 : Kinship::Other;
}

Mp3Decoder::Mp3Decoder(bool guessSeeks)
{
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (!handle_)
        return;
    // Tags are skipped unread: nothing of them is shown, and they are where a hostile file would hide its tricks.
    long flags = MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2;
    if (guessSeeks)
        flags |= MPG123_FUZZY;
    mpg123_param(handle_, MPG123_ADD_FLAGS, flags, 0);
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(handle_) != MPG123_OK) {
        mpg123_delete(handle_);
        handle_ = nullptr;
    }
}

Mp3Decoder::~Mp3Decoder()
{
    if (handle_)
        mpg123_delete(handle_);
}

void Mp3Decoder::setSize(qint64 bytes)
{
    if (bytes > 0)
        mpg123_set_filesize(handle_, static_cast<off_t>(bytes));
}

void Mp3Decoder::feed(const char* data, qint64 size)
{
    mpg123_feed(handle_, reinterpret_cast<const unsigned char*>(data), static_cast<size_t>(size));
}

Mp3Decoder::Result Mp3Decoder::decode(std::vector<float>& pcm)
{
    std::array<unsigned char, kLargestDecode> out;
    size_t done = 0;
    const int result = mpg123_read(handle_, out.data(), out.size(), &done);
    const auto* samples = reinterpret_cast<const float*>(out.data());
    pcm.assign(samples, samples + done / sizeof(float));
    switch (result) {
    case MPG123_NEW_FORMAT:
        return Result::NewFormat;
    case MPG123_OK:
        return Result::Sound;
    case MPG123_NEED_MORE:
        return pcm.empty() ? Result::NeedMore : Result::Sound;
    case MPG123_DONE:
        return Result::Done;
    default:
        return Result::Failed;
    }
}

Mp3Decoder::Format Mp3Decoder::format() const
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_getformat(handle_, &rate, &channels, &encoding);
    mpg123_frameinfo info{};
    mpg123_info(handle_, &info);
    return {static_cast<int>(rate), channels, qint64{info.bitrate} * 1000};
}

qint64 Mp3Decoder::length() const
{
    const off_t length = mpg123_length(handle_);
    return length > 0 ? length : -1;
}

qint64 Mp3Decoder::seek(qint64 sample)
{
    off_t offset = 0;
    return mpg123_feedseek(handle_, static_cast<off_t>(sample), SEEK_SET, &offset) < 0 ? -1 : offset;
}

QString Mp3Decoder::error() const
{
    return QString::fromUtf8(mpg123_strerror(handle_));
}

} // namespace zv
