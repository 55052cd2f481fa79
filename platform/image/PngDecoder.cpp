#include "platform/image/PngDecoder.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace zv {
namespace {

/// As for a JPEG, whose sides are at most 65500 px: far beyond any picture that is shown, and it keeps each of the
/// library's rows under a megabyte.
constexpr png_uint_32 kLongestSide = 1 << 16;
/// The largest chunk besides the picture's data that the library may hold. It reads only the palette and its
/// transparency, under a kilobyte, and skips every other chunk without holding it, whatever its length.
constexpr png_alloc_size_t kLargestChunk = png_alloc_size_t(2) << 20;
/// The library keeps no chunk that it does not know, nor any text: 1 is its count for none.
constexpr png_uint_32 kKeptChunks = 1;
/// Its two rows of at most 8 bytes a pixel, which it widens and unfilters in, and the inflater's state and window.
constexpr qint64 kBytesPerPixelOfRows = 16;
constexpr qint64 kInflaterBytes = 64 << 10;

/// The bytes that are read, from the start.
struct Source {
    const QByteArray* bytes = nullptr;
    qsizetype at = 0;

    static void read(png_structp png, png_bytep into, size_t length)
    {
        auto* source = static_cast<Source*>(png_get_io_ptr(png));
        if (length > size_t(source->bytes->size() - source->at))
            png_error(png, "cut short");
        std::memcpy(into, source->bytes->constData() + source->at, length);
        source->at += qsizetype(length);
    }
};

struct Header {
    QSize size;
    bool hasAlpha = false;
};

/// Where the pixels go: four bytes for each, in `rows`.
struct Target {
    const DecodeBounds* bounds = nullptr;
    PictureFault* fault = nullptr;
    QSize size;
    png_bytep* rows = nullptr;
};

/// The library's messages, which a failed picture needs none of.
[[noreturn]] void giveUp(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads the header of `bytes` and, with a target, the picture into it. Nothing here may need a destructor, since a
/// failure jumps over them.
bool read(const QByteArray& bytes, Header& header, const Target* target = nullptr)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &giveUp, &ignore);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    Source source{&bytes, 0};
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kKeptChunks);
    // Everything but the header, the palette, its transparency, the data and the end is skipped unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(png, &source, &Source::read);
    png_read_info(png, info);

    const png_byte colours = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    header = {QSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info))),
              (colours & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency};
    if (target) {
        // Every kind widened to 8 bits of blue, green, red and alpha, the memory order of Format_ARGB32 on a
        // little-endian machine; the colours are taken as stored, with no gamma applied.
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        if (!header.hasAlpha)
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (header.size != target->size || png_get_rowbytes(png, info) != size_t(target->size.width()) * 4)
            png_error(png, "unexpected layout");
        for (int pass = 0; pass < passes; ++pass) {
            for (int row = 0; row < target->size.height(); ++row) {
                if (const PictureFault fault = target->bounds->exceeded(); fault != PictureFault::None) {
                    *target->fault = fault;
                    png_error(png, "out of bounds");
                }
                png_read_row(png, target->rows[row], nullptr);
            }
        }
        // The last data's checksum and the end, which tell a file cut short.
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

PngDecoder::PngDecoder(const QByteArray& bytes) : bytes_(bytes)
{
    Header header;
    if (read(bytes_, header)) {
        size_ = header.size;
        hasAlpha_ = header.hasAlpha;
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
    PictureFault fault = PictureFault::Refused;
    const Target target{&bounds, &fault, image.size(), rows.data()};
    Header header;
    if (!read(bytes_, header, &target))
        return {QImage(), fault};
    return DecodedPicture::of(std::move(image));
}

} // namespace zv
