#include "platform/image/PngDecoder.h"
#include "platform/image/WholePicture.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <functional>

namespace {

QByteArray bigEndian32(qint64 value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 c = 0xffffffffU;
    for (const char byte : bytes)
        c = table[(c ^ uchar(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffU;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian32(data.size()) + typed + bigEndian32(crc32(typed));
}

/// The bits of a compressed stream, each byte filled from its lowest bit.
struct Bits {
    QByteArray bytes = QByteArray::fromHex("7801");
    quint64 waiting = 0;
    /// The bits put that are not yet in `bytes`, fewer than 8.
    int used = 0;

    void put(quint32 value, int count)
    {
        waiting |= quint64(value & ((1U << count) - 1)) << used;
        for (used += count; used >= 8; used -= 8, waiting >>= 8)
            bytes += char(waiting & 0xff);
    }

    /// A code, which goes from its highest bit.
    void code(quint32 value, int count)
    {
        quint32 reversed = 0;
        for (int bit = 0; bit < count; ++bit)
            reversed |= ((value >> bit) & 1) << (count - 1 - bit);
        put(reversed, count);
    }

    /// Code lengths of 19 symbols in the order that the format lists them, of which `lengths` are the first.
    void codeLengths(std::initializer_list<int> lengths)
    {
        put(quint32(lengths.size() - 4), 4);
        for (const int length : lengths)
            put(quint32(length), 3);
    }

    /// A block that gives nothing, with codes of its own: it costs the inflater far more than its 11 bytes.
    void nothing()
    {
        put(0b100, 3);
        put(0, 5);
        put(0, 5);
        // "0" codes a length of 1 and "1", with 7 bits, a run of zeros: 256 of them, then one code for the end and
        // one for the distances.
        codeLengths({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        code(1, 1);
        put(138 - 11, 7);
        code(1, 1);
        put(118 - 11, 7);
        code(0, 1);
        code(0, 1);
        code(0, 1);
    }

    /// `count` such blocks. Eight of them take 90 bytes, which are made once and repeated wherever a byte begins.
    void nothing(qsizetype count)
    {
        static const QByteArray eight = [] {
            Bits bits;
            bits.bytes.clear();
            for (int block = 0; block < 8; ++block)
                bits.nothing();
            return bits.bytes;
        }();
        if (used == 0) {
            bytes += eight.repeated(count / 8);
            count %= 8;
        }
        for (; count > 0; --count)
            nothing();
    }

    /// A block of `length` zero bytes, each 258 of them a repeat coded in two bits.
    void zeros(qint64 length)
    {
        put(0b100, 3);
        put(286 - 257, 5);
        put(0, 5);
        // "0" codes a run of zeros; "10" and "11" lengths of 1 and 2. A zero and the end have 2 bits, the longest
        // repeat 1, as the one distance has.
        codeLengths({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2});
        const auto zeroRun = [this](int count) {
            code(0, 1);
            put(quint32(count - 11), 7);
        };
        code(3, 2);
        zeroRun(138);
        zeroRun(117);
        code(3, 2);
        zeroRun(28);
        code(2, 2);
        code(2, 2);
        constexpr qint64 kRepeat = 258;
        qint64 left = length;
        if (left > 0) {
            code(2, 2);
            --left;
        }
        while (left >= kRepeat && used != 0) {
            code(0, 2);
            left -= kRepeat;
        }
        const qint64 fourRepeats = left / (4 * kRepeat);
        bytes += QByteArray(qsizetype(fourRepeats), 0);
        for (left -= fourRepeats * 4 * kRepeat; left >= kRepeat; left -= kRepeat)
            code(0, 2);
        for (; left > 0; --left)
            code(2, 2);
        code(3, 2);
    }

    /// The last block, empty, and the checksum of `length` zero bytes.
    QByteArray ended(qint64 length)
    {
        put(0b011, 3);
        put(0, 7);
        put(0, (8 - used) % 8);
        return bytes + bigEndian32(qint64(length % 65521) << 16 | 1);
    }
};

/// A stream of `length` zero bytes, with `nothingBefore` and `nothingAfter` blocks that give nothing around them.
QByteArray zeros(qint64 length, qsizetype nothingBefore = 0, qsizetype nothingAfter = 0)
{
    Bits bits;
    bits.nothing(nothingBefore);
    bits.zeros(length);
    bits.nothing(nothingAfter);
    return bits.ended(length);
}

/// Each row of `size`, of one byte a pixel, in a stored block of its own, as an encoder that does not compress writes
/// them.
QByteArray storedRows(QSize size)
{
    QByteArray stream = QByteArray::fromHex("7801");
    const QByteArray row(1 + size.width(), 0);
    for (int y = 0; y < size.height(); ++y) {
        stream += char(y + 1 == size.height() ? 1 : 0);
        stream += char(row.size() & 0xff) + QByteArray(1, char(row.size() >> 8));
        stream += char(~row.size() & 0xff) + QByteArray(1, char(~row.size() >> 8));
        stream += row;
    }
    return stream + bigEndian32(qint64(qint64(size.height()) * row.size() % 65521) << 16 | 1);
}

constexpr int kGrey = 0;
constexpr int kRgb = 2;
constexpr int kRgba = 6;

/// A PNG of `depth` bits a sample whose compressed data is `stream`, in chunks of `chunkLength`.
QByteArray png(QSize size, int colours, bool interlaced, const QByteArray& stream, qsizetype chunkLength = 1 << 20,
               int depth = 8)
{
    QByteArray file = QByteArray::fromHex("89504e470d0a1a0a");
    file += chunk("IHDR", bigEndian32(size.width()) + bigEndian32(size.height()) + char(depth) + char(colours) +
                              char(0) + char(0) + char(interlaced ? 1 : 0));
    for (qsizetype at = 0; at < stream.size(); at += chunkLength)
        file += chunk("IDAT", stream.mid(at, chunkLength));
    return file + chunk("IEND", {});
}

TEST(PngDecoder, DataFarPastWhatItsRowsNeedIsRefusedUninflatedAndALittleIsShown)
{
    // A gigabyte in a megabyte, which would take several times the deadline to inflate; what gives nothing costs about
    // a microsecond a block.
    constexpr qint64 kTail = qint64(1) << 30;
    constexpr int kBlocksOfNothing = 8'000;
    const QSize pixel(1, 1);
    const QSize small(61, 37);
    const struct {
        const char* name;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"a row, then a gigabyte", png(pixel, kRgb, false, zeros(kTail))},
        {"the same in chunks of a kilobyte", png(pixel, kRgb, false, zeros(kTail), 1024)},
        {"interlaced rows, then a gigabyte", png(small, kRgb, true, zeros(kTail))},
        {"blocks of nothing before the row", png(pixel, kRgb, false, zeros(4, kBlocksOfNothing))},
        {"blocks of nothing after the row", png(pixel, kRgb, false, zeros(4, 0, kBlocksOfNothing))},
        {"rows, then a kilobyte", png(small, kRgb, false, zeros(37 * (1 + 61 * 3) + 1024)), true},
        {"interlaced rows, then a kilobyte", png(small, kRgb, true, zeros(8000)), true},
        {"an interlaced column", png({1, 1000}, kRgb, true, zeros(4000)), true},
        {"each row stored in a block of its own", png({1, 4000}, kGrey, false, storedRows({1, 4000})), true},
    };
    for (const auto& [name, bytes, shown] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LT(bytes.size(), 8 << 20);
        const zv::DecodedPicture decoded = zv::decodePicture(bytes);
        EXPECT_EQ(decoded.fault, shown ? zv::PictureFault::None : zv::PictureFault::Refused);
        if (shown) {
            EXPECT_EQ(decoded.image.pixel(0, 0), qRgb(0, 0, 0));
        }
    }
}

TEST(PngDecoder, CompressedDataInFarMoreBlocksThanEncodersWriteIsRefused)
{
    // Within what its rows may need, and within the time that a decode of its rows may take, blocks that give nothing
    // would cost several times what a real picture of this size takes: about 0.3 s of processor time, where one of its
    // rows takes 0.01 s.
    const QSize size(512, 512);
    constexpr int kDepth = 16;
    constexpr qint64 kRows = 512 * (1 + 512 * 4 * 2);
    constexpr qsizetype kBlocksOfNothing = 320'000;
    const auto picture = [&](const QByteArray& stream) { return png(size, kRgba, false, stream, 1 << 20, kDepth); };
    const auto spread = [](qint64 length, int parts, qsizetype nothingBetween) {
        Bits bits;
        for (int part = 0; part < parts; ++part) {
            bits.zeros(length / parts + (part + 1 == parts ? length % parts : 0));
            bits.nothing(nothingBetween);
        }
        return bits.ended(length);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        zv::PictureFault fault;
    } cases[] = {
        {"blocks of nothing before the rows", picture(zeros(kRows, kBlocksOfNothing)), zv::PictureFault::Refused},
        {"blocks of nothing after the rows", picture(zeros(kRows, 0, kBlocksOfNothing)), zv::PictureFault::Refused},
        {"blocks of nothing between the rows", picture(spread(kRows, 64, kBlocksOfNothing / 64)),
         zv::PictureFault::Refused},
        {"a few of them around the rows", picture(zeros(kRows, 1000, 1000)), zv::PictureFault::None},
        {"a few of them between the rows", picture(spread(kRows, 64, 16)), zv::PictureFault::None},
    };
    for (const auto& [name, bytes, fault] : cases) {
        SCOPED_TRACE(name);
        const std::chrono::nanoseconds start = zv::threadProcessorTime();
        EXPECT_EQ(zv::decodePicture(bytes).fault, fault);
        // A few thousand blocks at most are inflated before it is refused.
        EXPECT_LT(zv::threadProcessorTime() - start, std::chrono::milliseconds(50));
    }
}

TEST(PngDecoder, OnlyThePicturesOwnChunksAreReadAndEachIsChecked)
{
    const QByteArray whole = png({3, 2}, kRgb, false, zeros(2 * (1 + 3 * 3)));
    constexpr qsizetype kAfterHeader = 8 + 25;
    const auto withChunk = [&](const QByteArray& added) {
        return whole.first(kAfterHeader) + added + whole.sliced(kAfterHeader);
    };
    const auto checkBroken = [](QByteArray bytes, qsizetype at) {
        bytes[at] = char(bytes[at] ^ 1);
        return bytes;
    };
    // Black is the transparent colour.
    const QByteArray transparency = chunk("tRNS", QByteArray(6, 0));
    // Data chunks may be empty, the first among them.
    QByteArray emptyData = whole;
    emptyData.insert(kAfterHeader, chunk("IDAT", {}));
    const struct {
        const char* name;
        QByteArray bytes;
        zv::PictureFault fault;
        bool transparent;
    } cases[] = {
        {"whole", whole, zv::PictureFault::None},
        {"with empty data first", emptyData, zv::PictureFault::None},
        {"with a text", withChunk(chunk("tEXt", QByteArray("Comment\0a", 9))), zv::PictureFault::None},
        {"with a chunk that a reader must understand", withChunk(chunk("ZVPX", "a")), zv::PictureFault::Refused},
        {"its rows' checksum wrong", checkBroken(whole, whole.size() - 12 - 4 - 1), zv::PictureFault::Refused},
        // The rows' checksum holds them whole.
        {"its data chunk's check wrong", checkBroken(whole, whole.size() - 12 - 1), zv::PictureFault::None},
        {"its header's check wrong", checkBroken(whole, kAfterHeader - 1), zv::PictureFault::Refused},
        {"with a transparency", withChunk(transparency), zv::PictureFault::None, true},
        {"with a transparency whose check is wrong", withChunk(checkBroken(transparency, transparency.size() - 1)),
         zv::PictureFault::None},
        {"with anything after its end", whole + chunk("ZVPX", "a") + "noise", zv::PictureFault::None},
    };
    for (const auto& [name, bytes, fault, transparent] : cases) {
        SCOPED_TRACE(name);
        const zv::DecodedPicture decoded = zv::decodePicture(bytes);
        EXPECT_EQ(decoded.fault, fault);
        if (fault == zv::PictureFault::None) {
            EXPECT_EQ(decoded.image.size(), QSize(3, 2));
            EXPECT_EQ(decoded.image.pixel(2, 1), transparent ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
        }
    }
}

} // namespace
