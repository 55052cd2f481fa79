#include "platform/image/PngDecoder.h"

#include <png.h>
#include <zlib.h>

#include <QPoint>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace zv {
namespace {

/// As for a JPEG, whose sides are at most 65500 px: far beyond any picture that is shown, and it keeps each of the
/// library's rows under a megabyte.
constexpr png_uint_32 kLongestSide = 1 << 16;
/// The compressed bytes inflated at a time. Between two pieces the bounds are looked at, and again after each piece's
/// worth of rows: either costs a few milliseconds at most, whatever its blocks and however many rows it has.
constexpr qsizetype kPiece = 64 << 10;
/// The most that a stored block holds: what is inflated is given to the library in such blocks.
constexpr qsizetype kMostStored = 0xffff;
/// Its two rows of at most 8 bytes a pixel, which it widens and unfilters in; and two inflaters' state and window, the
/// library's and ours, with the piece that ours gives it.
constexpr qint64 kBytesPerPixelOfRows = 16;
constexpr qint64 kInflaterBytes = 64 << 10;
constexpr qint64 kWorkingBytesBesidesRows = 2 * kInflaterBytes + kMostStored + 64;
/// The processor time that a decode may take besides that for its rows, which its setup and the smallest pictures take
/// a fraction of.
constexpr auto kBaseAllowance = std::chrono::milliseconds(10);

using Header = PngDecoder::Header;

/// Where the pixels of one pass over an interlaced picture go: each `step` from `first` in each direction.
struct Pass {
    QPoint first;
    QSize step;

    /// Its columns and rows in a picture of `of`, none when it has no pixels.
    [[nodiscard]] QSize size(QSize of) const
    {
        if (of.width() <= first.x() || of.height() <= first.y())
            return {0, 0};
        return {(of.width() - first.x() + step.width() - 1) / step.width(),
                (of.height() - first.y() + step.height() - 1) / step.height()};
    }
};

constexpr Pass kWhole{{0, 0}, {1, 1}};
constexpr Pass kInterlacePasses[] = {{{0, 0}, {8, 8}}, {{4, 0}, {8, 8}}, {{0, 4}, {4, 8}}, {{2, 0}, {4, 4}},
                                     {{0, 2}, {2, 4}}, {{1, 0}, {2, 2}}, {{0, 1}, {1, 2}}};
constexpr int kBytesPerPixel = 4;

/// The passes over a picture that is interlaced or not.
std::span<const Pass> passesOf(bool interlaced)
{
    return interlaced ? std::span<const Pass>(kInterlacePasses) : std::span<const Pass>(&kWhole, 1);
}

/// The rows of every pass over a picture, each with its filter's byte.
struct Rows {
    qint64 count = 0;
    qint64 bytes = 0;
};

Rows rowsOf(QSize size, int bitsPerPixel, bool interlaced)
{
    Rows rows;
    for (const Pass& pass : passesOf(interlaced)) {
        const QSize pixels = pass.size(size);
        rows.count += pixels.height();
        rows.bytes += pixels.height() * ((qint64(pixels.width()) * bitsPerPixel + 7) / 8 + 1);
    }
    return rows;
}

/// The most compressed data that `rows` need in all: the rows as they are, a stored block's 5 bytes of framing at each
/// row as some encoders write them, and the stream's own 6; twice that, for an encoder that codes some bytes in more
/// than eight bits; and a piece more for the smallest pictures. No encoder writes more, and a picture's rows are whole
/// long before such data would end: what follows them, or gives no rows, would cost its inflate for nothing.
qint64 mostDataOf(Rows rows)
{
    constexpr qint64 kStoredBlockFraming = 5;
    constexpr qint64 kStreamFraming = 6;
    return 2 * (rows.bytes + kStoredBlockFraming * rows.count + kStreamFraming) + kPiece;
}

/// The most blocks that the compressed data of `rows` may come in. zlib ends a block at each 1,023 symbols or more (at
/// a quarter of its default memory or more; 16,383 at its default), each of which gives a byte or more, and a writer
/// that flushes at every row adds two blocks there. A block costs the inflater up to a microsecond to begin, when it
/// brings codes of its own, whether it gives anything or not: at this count they cost less than one inflate of the
/// rows, where a picture made of blocks that give nothing cost twenty times that.
qint64 mostBlocksOf(Rows rows)
{
    constexpr qint64 kBlocksOfAnyStream = 64;
    constexpr qint64 kBlocksAtEachRow = 2;
    constexpr qint64 kBytesOfABlock = 1024;
    return kBlocksOfAnyStream + kBlocksAtEachRow * rows.count + rows.bytes / kBytesOfABlock;
}

/// The most processor time that the decode of `rows` for a picture of `size` is taken to need, for each byte of its
/// rows as stored and as given: five times what the costliest real pictures take here, 7 ns a byte. Those are photos
/// and noise coded at every depth, kind, filter and level, interlaced or not, up to 4000 x 2650 px; most real pictures
/// take under 3 ns a byte, and builds with sanitizers under 20. What the data may cost is bounded by its length and
/// its blocks; this is for a machine much slower than ours, where it comes out of time rather than refused.
std::chrono::nanoseconds allowanceOf(Rows rows, QSize size)
{
    constexpr auto kPerByte = std::chrono::nanoseconds(35);
    return kBaseAllowance + kPerByte * (rows.bytes + qint64(size.width()) * size.height() * kBytesPerPixel);
}

/// The compressed data as we inflate it, counting its blocks, to give the library what it gives in stored blocks: the
/// library's own inflater would count nothing, and go on inflating after the rows for as long as it is given data.
struct Inflating {
    enum class Phase : std::uint8_t {
        Rows,
        /// The rows are whole: the data is read on to the stream's end only as far as it gives nothing, which checks
        /// the rows' checksum; what gives more the picture does not need, and it is not inflated.
        AfterRows,
        Done,
    };

    z_stream stream{};
    bool begun = false;
    /// Whether the library has been given the stream's header, with the first piece.
    bool headerGiven = false;
    Phase phase = Phase::Rows;
    qint64 wanted = 0;
    qint64 given = 0;
    qint64 blocks = 0;
    qint64 mostBlocks = 0;
    /// The chunk given to the library, in which the stored block's data is inflated in place.
    std::vector<unsigned char> piece;

    Inflating() = default;
    Inflating(const Inflating&) = delete;
    Inflating& operator=(const Inflating&) = delete;
    ~Inflating()
    {
        if (begun)
            inflateEnd(&stream);
    }
};

/// One reading of a PNG by the library's progressive reader: of its header alone, or with `rows` of its picture too.
struct Reading {
    DecodeBounds bounds;
    /// Four bytes a pixel for each row of a picture of `header.size`, or none to read the header alone.
    png_bytep* rows = nullptr;
    Header header;
    bool headerRead = false;
    bool interlaced = false;
    /// The rows of every pass, which the library gives without telling whether its data ended early.
    qint64 rowsWanted = 0;
    qint64 rowsRead = 0;
    /// The bytes of rows since the bounds were last looked at.
    qint64 rowBytesUnbounded = 0;
    bool ended = false;
    PictureFault fault = PictureFault::Refused;
    Inflating inflating;
};

Reading& readingOf(png_structp png)
{
    return *static_cast<Reading*>(png_get_progressive_ptr(png));
}

void giveUpIfExceeded(png_structp png, Reading& reading)
{
    reading.rowBytesUnbounded = 0;
    if (const PictureFault fault = reading.bounds.exceeded(); fault != PictureFault::None) {
        reading.fault = fault;
        png_error(png, "out of bounds");
    }
}

/// The same after a row of `bytes`, which it does once a piece's worth of rows has come: the processor's clock costs
/// more to read than a narrow row to make. Whether decodes stop it sees at every row.
void giveUpIfExceededAfterRow(png_structp png, Reading& reading, qint64 bytes)
{
    reading.rowBytesUnbounded += bytes;
    const std::atomic_bool* stopped = reading.bounds.stopped;
    if (reading.rowBytesUnbounded >= kPiece || (stopped && stopped->load(std::memory_order_relaxed)))
        giveUpIfExceeded(png, reading);
}

void onHeader(png_structp png, png_infop info)
{
    Reading& reading = readingOf(png);
    const png_byte colours = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const QSize size(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const Rows rows = rowsOf(size, png_get_bit_depth(png, info) * png_get_channels(png, info), interlaced);
    const Header header{size,
                        (colours & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency,
                        mostDataOf(rows),
                        mostBlocksOf(rows),
                        rows.bytes,
                        allowanceOf(rows, size)};
    if (!reading.rows) {
        reading.header = header;
        reading.headerRead = true;
        png_process_data_pause(png, 0);
        return;
    }
    // Every kind widened to 8 bits of blue, green, red and alpha, the memory order of Format_ARGB32 on a
    // little-endian machine; the colours are taken as stored, with no gamma applied.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!header.hasAlpha)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (header.size != reading.header.size || header.hasAlpha != reading.header.hasAlpha ||
        png_get_rowbytes(png, info) != size_t(header.size.width()) * kBytesPerPixel)
        png_error(png, "unexpected layout");
    reading.interlaced = interlaced;
    reading.rowsWanted = rows.count;
    reading.headerRead = true;
}

/// A row of the picture, or of one pass over it when it is interlaced, whose pixels it places.
void onRow(png_structp png, png_bytep row, png_uint_32 number, int passNumber)
{
    Reading& reading = readingOf(png);
    if (!row)
        return;
    const Pass& pass = reading.interlaced ? kInterlacePasses[std::clamp(passNumber, 0, 6)] : kWhole;
    const qint64 y = pass.first.y() + qint64(number) * pass.step.height();
    const int width = reading.header.size.width();
    if (y >= reading.header.size.height() || width <= pass.first.x())
        png_error(png, "row out of place");
    png_bytep into = reading.rows[y];
    if (pass.step.width() == 1) {
        std::memcpy(into, row, size_t(width) * kBytesPerPixel);
    } else {
        for (int x = pass.first.x(); x < width; x += pass.step.width(), row += kBytesPerPixel)
            std::memcpy(into + qsizetype(x) * kBytesPerPixel, row, kBytesPerPixel);
    }
    // What follows the last row is the stream's end, or data that the picture does not need: it is given the time of
    // a small picture at most.
    if (++reading.rowsRead == reading.rowsWanted)
        reading.bounds = reading.bounds.narrowed(kBaseAllowance);
    giveUpIfExceededAfterRow(png, reading, qint64(pass.size(reading.header.size).width()) * kBytesPerPixel);
}

void onEnd(png_structp png, png_infop /*info*/)
{
    readingOf(png).ended = true;
}

/// The library's messages, which a failed picture needs none of.
[[noreturn]] void giveUp(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

/// Warnings are what the library holds harmless.
void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

quint32 bigEndian32(const unsigned char* at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | at[3];
}

void putBigEndian32(unsigned char* at, quint32 value)
{
    at[0] = uchar(value >> 24);
    at[1] = uchar(value >> 16);
    at[2] = uchar(value >> 8);
    at[3] = uchar(value);
}

constexpr qsizetype kSignature = 8;
/// A chunk's length and type before its data, and its check after it.
constexpr qsizetype kChunkHead = 8;
constexpr qsizetype kChunkFraming = kChunkHead + 4;
/// The header of a compressed stream of the smallest window, which stored blocks need none of; and a stored block's
/// before its data.
constexpr unsigned char kStreamHeader[] = {0x08, 0x1d};
constexpr qsizetype kStoredHead = 5;
/// The last block, stored and empty, and the stream's checksum after it.
constexpr unsigned char kLastBlock[] = {0x01, 0x00, 0x00, 0xff, 0xff};
constexpr qsizetype kStreamEnd = sizeof kLastBlock + 4;
/// Where the data of a stored block begins in a piece: after the chunk's head, the stream's header for the first
/// piece, and the block's head.
constexpr qsizetype kPieceData = kChunkHead + sizeof kStreamHeader + kStoredHead;

void give(png_structp png, png_infop info, const unsigned char* bytes, qsizetype length)
{
    png_process_data(png, info, const_cast<png_bytep>(bytes), size_t(length));
}

/// Gives the library the piece's `length` bytes of inflated data, the first after the stream's header, and the
/// stream's end after the last. The chunk's check is not looked at: ours is of the chunks as stored.
void givePiece(png_structp png, png_infop info, Inflating& inflating, qsizetype length, bool first, bool last)
{
    unsigned char* data = inflating.piece.data() + kPieceData;
    unsigned char* block = data - kStoredHead;
    block[0] = 0;
    block[1] = uchar(length & 0xff);
    block[2] = uchar(length >> 8);
    block[3] = uchar(~length & 0xff);
    block[4] = uchar(~length >> 8 & 0xff);
    unsigned char* begin = block;
    if (first) {
        begin -= sizeof kStreamHeader;
        std::memcpy(begin, kStreamHeader, sizeof kStreamHeader);
    }
    unsigned char* end = data + length;
    if (last) {
        std::memcpy(end, kLastBlock, sizeof kLastBlock);
        putBigEndian32(end + sizeof kLastBlock, quint32(inflating.stream.adler));
        end += kStreamEnd;
    }
    begin -= kChunkHead;
    putBigEndian32(begin, quint32(end - begin - kChunkHead));
    std::memcpy(begin + 4, "IDAT", 4);
    std::memset(end, 0, 4);
    give(png, info, begin, end + 4 - begin);
}

/// Inflates the compressed data of one chunk, `length` bytes at `data`, into the rows that `reading` wants.
void inflate(png_structp png, png_infop info, Reading& reading, const unsigned char* data, qint64 length)
{
    using Phase = Inflating::Phase;
    Inflating& inflating = reading.inflating;
    z_stream& stream = inflating.stream;
    if (!inflating.begun) {
        if (inflateInit(&stream) != Z_OK)
            png_error(png, "no inflater");
        inflating.begun = true;
        inflating.wanted = reading.header.rowBytes;
        inflating.mostBlocks = reading.header.mostBlocks;
        inflating.piece.resize(size_t(kPieceData + kMostStored + kStreamEnd + 4));
    }
    for (qint64 at = 0; at < length && inflating.phase != Phase::Done;) {
        giveUpIfExceeded(png, reading);
        stream.next_in = const_cast<Bytef*>(data + at);
        stream.avail_in = uInt(std::min<qint64>(kPiece, length - at));
        const uInt slice = stream.avail_in;
        while (stream.avail_in > 0 && inflating.phase != Phase::Done) {
            const bool rows = inflating.phase == Phase::Rows;
            const auto room = uInt(rows ? std::min<qint64>(kMostStored, inflating.wanted - inflating.given) : 0);
            stream.next_out = inflating.piece.data() + kPieceData;
            stream.avail_out = room;
            int result = Z_OK;
            // A call returns at the end of each block, and then at most a block further: each is counted.
            do {
                result = ::inflate(&stream, Z_BLOCK);
                if ((stream.data_type & 128) != 0 && ++inflating.blocks > inflating.mostBlocks)
                    png_error(png, "too many blocks");
            } while (result == Z_OK && stream.avail_in > 0 && (stream.avail_out > 0 || !rows));
            const qsizetype given = qsizetype(room - stream.avail_out);
            inflating.given += given;
            const bool whole = rows && inflating.given == inflating.wanted;
            if (given > 0 || !inflating.headerGiven)
                givePiece(png, info, inflating, given, !std::exchange(inflating.headerGiven, true), whole);
            if (whole)
                inflating.phase = Phase::AfterRows;
            if (result == Z_STREAM_END) {
                if (inflating.phase == Phase::Rows)
                    png_error(png, "cut short");
                inflating.phase = Phase::Done;
            } else if (result == Z_BUF_ERROR && stream.avail_in > 0) {
                // More to give after whole rows: nothing of it is inflated. Before them there is always room.
                if (rows)
                    png_error(png, "no progress");
                inflating.phase = Phase::Done;
            } else if (result != Z_OK && result != Z_BUF_ERROR) {
                png_error(png, "damaged");
            }
        }
        at += slice - stream.avail_in;
    }
}

/// Whether the check of the chunk at `at`, of `length` bytes of data, is right.
bool checks(const unsigned char* at, qint64 length)
{
    const uLong check = crc32_z(crc32_z(0, nullptr, 0), at + 4, size_t(length + 4));
    return check == bigEndian32(at + kChunkHead + length);
}

/// Reads `bytes` as `reading` asks, chunk by chunk, until its header is read, or with rows, the end of the PNG. The
/// library is given the header, the palette, its transparency and the end as they are, and the rows as we inflate
/// them; every other chunk is skipped unread, so no text or profile is inflated or kept. Nothing after the end is read.
/// A failure jumps out of here.
bool readChunks(png_structp png, png_infop info, const QByteArray& bytes, Reading& reading)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < kSignature)
        return false;
    give(png, info, data, kSignature);
    const qint64 mostData = reading.rows ? reading.header.mostData : std::numeric_limits<qint64>::max();
    qint64 compressed = 0;
    for (qsizetype at = kSignature; !reading.ended && !(reading.headerRead && !reading.rows);) {
        if (at + kChunkFraming > size)
            return false;
        const qint64 length = bigEndian32(data + at);
        if (length > std::numeric_limits<qint32>::max() || length > size - at - kChunkFraming)
            return false;
        const unsigned char* type = data + at + 4;
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (at == kSignature && !is("IHDR"))
            return false;
        if (is("IDAT")) {
            compressed += length;
            if (compressed > mostData)
                return false;
            if (!reading.rows) {
                // The header is whole once the data begins; none of it is read.
                Inflating& inflating = reading.inflating;
                inflating.piece.resize(size_t(kPieceData + 4));
                givePiece(png, info, inflating, 0, true, false);
            } else if (reading.inflating.phase != Inflating::Phase::Done) {
                // The rows are checked by the stream's own checksum at its end, which the inflater reads on to: the
                // chunk's check would be another pass over every byte, which the rows' check makes redundant.
                inflate(png, info, reading, data + at + kChunkHead, length);
            }
        } else if (is("IHDR") || is("PLTE") || is("tRNS") || is("IEND")) {
            // A transparency whose check is wrong is dropped, as the library would drop it.
            if (!checks(data + at, length)) {
                if (!is("tRNS"))
                    return false;
            } else {
                if (is("IEND") && reading.rows && reading.inflating.phase == Inflating::Phase::Rows)
                    return false;
                give(png, info, data + at, kChunkFraming + length);
            }
        } else if ((type[0] & 0x20) == 0) {
            // A chunk that a reader must understand to show the picture.
            return false;
        }
        at += qsizetype(kChunkFraming + length);
    }
    return reading.rows ? reading.ended && reading.rowsRead == reading.rowsWanted : reading.headerRead;
}

/// Reads `bytes` as `reading` asks, until its header is read, or with rows, the end of the PNG. Nothing here may need
/// a destructor, since a failure jumps over them.
bool read(const QByteArray& bytes, Reading& reading)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &giveUp, &ignore);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, kLongestSide, kLongestSide);
    // The chunks' checks and the stream's are ours, of the bytes as they came.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_progressive_read_fn(png, &reading, &onHeader, reading.rows ? &onRow : nullptr, &onEnd);
    const bool whole = readChunks(png, info, bytes, reading);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

} // namespace

PngDecoder::PngDecoder(const QByteArray& bytes) : bytes_(bytes)
{
    Reading reading;
    if (read(bytes_, reading)) {
        header_ = reading.header;
    }
}

qint64 PngDecoder::workingBytes() const
{
    return kBytesPerPixelOfRows * header_.size.width() + kWorkingBytesBesidesRows;
}

DecodedPicture PngDecoder::decode(const DecodeBounds& bounds) const
{
    if (header_.size.isEmpty())
        return {};
    QImage image(header_.size, header_.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int row = 0; row < image.height(); ++row)
        rows[size_t(row)] = image.scanLine(row);
    // Out of time, rather than refused, when past its allowance: a slower machine may need more.
    Reading reading{bounds.narrowed(header_.allowance), rows.data(), header_};
    if (!read(bytes_, reading))
        return {QImage(), reading.fault};
    return DecodedPicture::of(std::move(image));
}

} // namespace zv
