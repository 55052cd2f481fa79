/*
 * Builds a FLAC file in one pass: a marker, one metadata block, then frames of 4096 samples per
 * channel, of which the last may be shorter. Each frame has a header closed by an 8-bit checksum,
 * one raw subframe per channel, and a 16-bit checksum. Both checksums start at the frame's first
 * byte, so everything they cover must be appended before they are computed.
 */
#include "devservice/music/Flac.h"

#include "devservice/music/Synthesiser.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace devservice {
namespace {

constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr qint64 kBlock = 4096;
constexpr quint8 kBlockOf4096 = 0xc0;   // In the frame header's high nibble...
constexpr quint8 kBlockAtTheEnd = 0x70; // ...or a 16-bit length less one at the end of the header.
constexpr quint8 kRate44100 = 0x09;     // In its low nibble.
static_assert(kSampleRate == 44'100);
// High nibble 1 is two independent channels; the next three bits, 100, are 16 bits per sample.
constexpr quint8 kTwoChannels16Bit = 0x18;
constexpr quint8 kVerbatimSubframe = 0x02;

template <typename Word, Word kPolynomial>
struct Crc {
    // The remainder of each possible byte, worked out at compile time with the highest bit first.
    // In Crc8, entry 1 is shifted up seven times and reduced at the eighth, which gives 0x07.
    static constexpr std::array<Word, 256> kTable = [] {
        std::array<Word, 256> table{};
        constexpr int kShift = 8 * sizeof(Word) - 8;
        for (unsigned byte = 0; byte < table.size(); ++byte) {
            auto crc = Word(byte << kShift);
            for (int bit = 0; bit < 8; ++bit)
                crc = Word((crc & (Word(1) << (kShift + 7))) ? (crc << 1) ^ kPolynomial : crc << 1);
            table[byte] = crc;
        }
        return table;
    }();

    static Word of(const char* data, qsizetype size)
    {
        constexpr int kShift = 8 * sizeof(Word) - 8;
        Word crc = 0;
        for (qsizetype i = 0; i < size; ++i)
            crc = Word((crc << 8) ^ kTable[quint8((crc >> kShift) ^ quint8(data[i]))]);
        return crc;
    }
};
using Crc8 = Crc<quint8, 0x07>;
using Crc16 = Crc<quint16, 0x8005>;

void appendBigEndian(QByteArray& out, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
}

/// The frame number in the same variable-length form as UTF-8.
void appendFrameNumber(QByteArray& out, quint32 number)
{
    if (number < 0x80) {
        out.append(char(number));
        return;
    }
    int continuations = 1;
    // With n continuation bytes, 6 + 5n bits fit, so 2048 is the first number to need two of them.
    // 3000 becomes e0 ae b8.
    while (continuations < 5 && number >= (1U << (6 + 5 * continuations)))
        ++continuations;
    out.append(char((0xff00 >> (continuations + 1)) | (number >> (6 * continuations))));
    for (int i = continuations - 1; i >= 0; --i)
        out.append(char(0x80 | ((number >> (6 * i)) & 0x3f)));
}

// `frames` counts samples per channel and must fit in 36 bits, or it would spill into the sample
// size beside it.
void appendStreamInfo(QByteArray& out, qint64 frames)
{
    constexpr quint8 kLastMetadataBlock = 0x80;
    constexpr int kStreamInfoBytes = 34;
    out.append("fLaC");
    out.append(char(kLastMetadataBlock));
    appendBigEndian(out, kStreamInfoBytes, 3);
    appendBigEndian(out, kBlock, 2); // the shortest block but the last
    appendBigEndian(out, kBlock, 2); // the longest
    appendBigEndian(out, 0, 3);      // frame sizes: unknown
    appendBigEndian(out, 0, 3);
    // Sample rate (20 bits), channels less one (3), bits per sample less one (5), samples per channel (36).
    appendBigEndian(out,
                    quint64(kSampleRate) << 44 | quint64(kChannels - 1) << 41 | quint64(kBitsPerSample - 1) << 36 |
                        quint64(frames),
                    8);
    out.append(QByteArray(16, '\0')); // no digest of the samples
}

} // namespace

QByteArray flacFile(const QByteArray& samples)
{
    const auto* frames = reinterpret_cast<const qint16*>(samples.constData());
    // Division drops an incomplete pair of samples at the end. With no samples at all, the file is
    // the metadata alone.
    const qint64 count = samples.size() / (kChannels * qint64(sizeof(qint16)));
    QByteArray out;
    out.reserve(samples.size() + samples.size() / kBlock + 64);
    appendStreamInfo(out, count);

    for (qint64 first = 0, number = 0; first < count; first += kBlock, ++number) {
        const qint64 length = std::min(kBlock, count - first);
        const qsizetype start = out.size();
        out.append(char(0xff));
        out.append(char(0xf8)); // frame sync, fixed block sizes
        out.append(char((length == kBlock ? kBlockOf4096 : kBlockAtTheEnd) | kRate44100));
        out.append(char(kTwoChannels16Bit));
        appendFrameNumber(out, quint32(number));
        // Only a short last block carries its length, and it must stand between the frame number
        // and the checksum: 1000 samples are written as 999.
        if (length != kBlock)
            appendBigEndian(out, quint64(length - 1), 2);
        out.append(char(Crc8::of(out.constData() + start, out.size() - start)));
        for (int channel = 0; channel < kChannels; ++channel) {
            out.append(char(kVerbatimSubframe));
            const qsizetype at = out.size();
            out.resize(at + 2 * length);
            // Taken after resize(), which may move the buffer.
            char* to = out.data() + at;
            // Separates the interleaved channels: the second one takes samples 1, 3, 5 and so on
            // of the block. FLAC wants them big-endian, whatever the machine's order.
            for (qint64 i = 0; i < length; ++i)
                qToBigEndian(frames[kChannels * (first + i) + channel], to + 2 * i);
        }
        // Covers the header with its own checksum as well as both subframes. Samples of 16 bits
        // fill whole bytes, so no padding is needed before it.
        appendBigEndian(out, Crc16::of(out.constData() + start, out.size() - start), 2);
    }
    return out;
}

} // namespace devservice
