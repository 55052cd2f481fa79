#include "platform/image/PngDecoder.h"

#include <png.h>

#include <QPoint>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace zv {
namespace {

/// As for a JPEG, whose sides are at most 65500 px: far beyond any picture that is shown, and it keeps each of the
/// library's rows under a megabyte.
constexpr png_uint_32 kLongestSide = 1 << 16;
/// The bytes given to the library at a time, at least. Between two pieces it looks at the bounds, and again after each
/// piece's worth of rows: either costs a few milliseconds at most, whatever its chunks and however many rows it has.
constexpr qsizetype kPiece = 64 << 10;
/// Its two rows of at most 8 bytes a pixel, which it widens and unfilters in, and the inflater's state and window.
constexpr qint64 kBytesPerPixelOfRows = 16;
constexpr qint64 kInflaterBytes = 64 << 10;
/// The processor time that a decode may take besides that for its rows, which its setup and the smallest pictures take
/// a fraction of.
constexpr auto kBaseAllowance = std::chrono::milliseconds(10);

struct Header {
    QSize size;
    bool hasAlpha = false;
    /// The most compressed data that its rows are taken to need.
    qint64 mostData = 0;
    /// The most processor time that its decode is taken to need.
    std::chrono::nanoseconds allowance{};
};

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

/// The most processor time that the decode of `rows` for a picture of `size` is taken to need, for each byte of its
/// rows as stored and as given: five times what the costliest real pictures take here, 7 ns a byte. Those are photos
/// and noise coded at every depth, kind, filter and level, interlaced or not, up to 4000 x 2650 px; most real pictures
/// take under 3 ns a byte, and builds with sanitizers under 20. Blocks that give nothing cost the inflater about 90 ns
/// a byte of them, so a picture made of them is given up after this time, or at the deadline where that comes first.
std::chrono::nanoseconds allowanceOf(Rows rows, QSize size)
{
    constexpr auto kPerByte = std::chrono::nanoseconds(35);
    return kBaseAllowance + kPerByte * (rows.bytes + qint64(size.width()) * size.height() * kBytesPerPixel);
}

/// One reading of a PNG by the library's progressive reader: of its header alone, or with `rows` of its picture too.
/// Once the rows are whole the library inflates on until it has one row more, which blocks that give nothing never
/// fill: what follows the rows is given little time.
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
    const Header header{size, (colours & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency, mostDataOf(rows),
                        allowanceOf(rows, size)};
    if (!reading.rows) {
        reading.header = header;
        reading.headerRead = true;
        // Nothing of the data is inflated for the header alone.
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

/// Warnings are what the library holds harmless. Compressed data past whole rows is among them: it is given little
/// time, and more than the rows could need is refused before it is given.
void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

quint32 bigEndian32(const char* at)
{
    const auto* byte = reinterpret_cast<const uchar*>(at);
    return quint32(byte[0]) << 24 | quint32(byte[1]) << 16 | quint32(byte[2]) << 8 | byte[3];
}

constexpr qsizetype kSignature = 8;

/// The chunks of a PNG, walked ahead of the library as it is given them.
struct Chunks {
    const QByteArray& bytes;
    /// The compressed data past which the bytes are refused.
    qint64 mostData = std::numeric_limits<qint64>::max();
    /// Where the next chunk begins, from the start.
    qsizetype next = kSignature;
    /// The compressed data of the chunks walked.
    qint64 data = 0;

    /// Where the piece that begins at `at` ends: `kPiece` on, or past that at the end of the chunk there unless it is
    /// picture data, which the library inflates as it comes. Any other chunk that comes in pieces it gathers whole
    /// before it skips it, in copies of up to twice its length; given whole, it skips it in place. None when a chunk
    /// would end past the bytes, which are then cut short, or there is more compressed data than its rows need.
    std::optional<qsizetype> pieceEnd(qsizetype at)
    {
        constexpr qsizetype kFraming = 12;
        const qsizetype wanted = std::min(at + kPiece, bytes.size());
        while (next < wanted) {
            if (next + kFraming > bytes.size())
                return std::nullopt;
            const char* type = bytes.constData() + next + 4;
            const qint64 length = bigEndian32(bytes.constData() + next);
            const qint64 end = next + kFraming + length;
            if (std::memcmp(type, "IDAT", 4) == 0) {
                data += length;
                if (data > mostData)
                    return std::nullopt;
                next = qsizetype(std::min<qint64>(end, bytes.size()));
                continue;
            }
            if (end > bytes.size())
                return std::nullopt;
            next = qsizetype(end);
            // Nothing after the end is read.
            if (next > wanted || std::memcmp(type, "IEND", 4) == 0)
                return next;
        }
        return wanted;
    }
};

/// Reads `bytes` as `reading` asks, a piece at a time, until its header is read, or with rows, the end of the PNG.
/// Nothing here may need a destructor, since a failure jumps over them.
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
    // Everything but the header, the palette, its transparency, the data and the end is skipped unread: no text or
    // profile is inflated or kept.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_progressive_read_fn(png, &reading, &onHeader, reading.rows ? &onRow : nullptr, &onEnd);
    // The library only reads what it is given.
    auto* data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.constData()));
    Chunks chunks{bytes};
    if (reading.rows)
        chunks.mostData = reading.header.mostData;
    bool refused = false;
    for (qsizetype at = 0; at < bytes.size() && !reading.ended && !(reading.headerRead && !reading.rows);) {
        giveUpIfExceeded(png, reading);
        const std::optional<qsizetype> end = chunks.pieceEnd(at);
        if (!end) {
            refused = true;
            break;
        }
        png_process_data(png, info, data + at, size_t(*end - at));
        at = *end;
    }
    // A picture whose end was not reached is cut short.
    const bool whole =
        !refused && (reading.rows ? reading.ended && reading.rowsRead == reading.rowsWanted : reading.headerRead);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

} // namespace

PngDecoder::PngDecoder(const QByteArray& bytes) : bytes_(bytes)
{
    Reading reading;
    if (read(bytes_, reading)) {
        size_ = reading.header.size;
        hasAlpha_ = reading.header.hasAlpha;
        mostData_ = reading.header.mostData;
        allowance_ = reading.header.allowance;
    }
}

qint64 PngDecoder::workingBytes() const
{
    return kBytesPerPixelOfRows * size_.width() + kInflaterBytes;
}

DecodedPicture PngDecoder::decode(const DecodeBounds& bounds) const
{
    if (size_.isEmpty())
        return {};
    QImage image(size_, hasAlpha_ ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int row = 0; row < image.height(); ++row)
        rows[size_t(row)] = image.scanLine(row);
    // Out of time, rather than refused, when past its allowance: a slower machine may need more.
    Reading reading{bounds.narrowed(allowance_), rows.data(), {size_, hasAlpha_, mostData_, allowance_}};
    if (!read(bytes_, reading))
        return {QImage(), reading.fault};
    return DecodedPicture::of(std::move(image));
}

} // namespace zv
