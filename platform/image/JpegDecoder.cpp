#include "platform/image/JpegDecoder.h"

// The library's headers need the C types declared first, and its warnings depend on what it was built with.
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include <csetjmp>
#include <vector>

namespace zv {
namespace {

/// The most scans of a progressive picture that are read. The library's own encoder writes 10 for a colour picture and
/// 6 for a grey one, and encoders that search for the smallest file write a few more; a picture of thousands of tiny
/// scans is valid, but each scan is a pass over the coefficients of its colour, seconds of a core for one cover. A
/// 2000 x 2000 cover of 2,112 scans gives up here after a tenth of a second.
constexpr int kMostScans = 100;

/// Room for what the library allocates besides the coefficients, its rows and tables, before it holds those.
constexpr qint64 kLibraryRoom = qint64(8) << 20;

/// Whether a warning of the reader means that some of the picture's data is missing or wrong. The others are about a
/// header that it does not know all of (a later JFIF revision, an unknown Adobe transform, scan parameters that a
/// sequential picture ignores, a broken colour profile that is not read), over data that decodes whole.
bool meansDamage(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:          // the file ends before its end marker
    case JWRN_HIT_MARKER:        // a scan's data ends before its last block
    case JWRN_HUFF_BAD_CODE:     // a code that no table holds
    case JWRN_ARITH_BAD_CODE:    // the same for arithmetic coding
    case JWRN_MUST_RESYNC:       // data skipped to find the next restart marker
    case JWRN_EXTRANEOUS_DATA:   // bytes where a marker belongs
    case JWRN_BOGUS_PROGRESSION: // a scan refines what no earlier scan began
        return true;
    default:
        return false;
    }
}

/// One decompression, which gives up with a jump back to where it was begun.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    const DecodeBounds* bounds = nullptr;
    PictureFault fault = PictureFault::Refused;
    std::jmp_buf failed{};

    [[noreturn]] static void giveUp(j_common_ptr info)
    {
        std::longjmp(static_cast<Reader*>(info->client_data)->failed, 1);
    }

    /// Stands in for the library's printing of its messages.
    static void hear(j_common_ptr info, int level)
    {
        if (level < 0 && meansDamage(info->err->msg_code))
            giveUp(info);
    }

    /// Called for each row of blocks that is read or decoded, and so also for each scan.
    static void watch(j_common_ptr common)
    {
        auto* reader = static_cast<Reader*>(common->client_data);
        if (reader->info.input_scan_number > kMostScans)
            giveUp(common);
        if (const PictureFault fault = reader->bounds->exceeded(); fault != PictureFault::None) {
            reader->fault = fault;
            giveUp(common);
        }
    }
};

struct Header {
    QSize size;
    bool isCmyk = false;
    qint64 coefficientBytes = 0;
};

/// The coefficients that the library keeps for the whole picture when it comes in more than one scan, as its
/// coefficient controller allocates them: each component's blocks, rounded up to whole units of its sampling.
qint64 coefficientBytes(const jpeg_decompress_struct& info)
{
    if (!info.progressive_mode && info.comps_in_scan >= info.num_components)
        return 0;
    qint64 bytes = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        const auto roundedUp = [](qint64 blocks, qint64 unit) { return (blocks + unit - 1) / unit * unit; };
        bytes += roundedUp(component.width_in_blocks, component.h_samp_factor) *
                 roundedUp(component.height_in_blocks, component.v_samp_factor) * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

/// Where the pixels go: a row of `stride` bytes at each of `rows`, four bytes for each pixel.
struct Target {
    const DecodeBounds* bounds = nullptr;
    int divisor = 1;
    QSize size;
    unsigned char* pixels = nullptr;
    qsizetype stride = 0;
    JSAMPROW* rows = nullptr;
};

/// Reads the header of `bytes` and, with a target, the picture at a `divisor`th of its size into it. Nothing here may
/// need a destructor, since a failure jumps over them.
bool read(Reader& reader, const QByteArray& bytes, Header& header, const Target* target = nullptr)
{
    jpeg_decompress_struct& info = reader.info;
    info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = &Reader::giveUp;
    reader.errors.emit_message = &Reader::hear;
    info.client_data = &reader;
    if (setjmp(reader.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    header = {QSize(int(info.image_width), int(info.image_height)),
              info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK, coefficientBytes(info)};
    if (target) {
        // The library would spill what does not fit into a temporary file, which it is built without: it fails.
        info.mem->max_memory_to_use = static_cast<long>(header.coefficientBytes + kLibraryRoom);
        reader.bounds = target->bounds;
        reader.progress.progress_monitor = &Reader::watch;
        info.progress = &reader.progress;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(target->divisor);
        // A 32-bit pixel of Format_RGB32 is 0xffRRGGBB, which little-endian memory holds as B, G, R, X; the library
        // writes X as 0xff.
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
        info.out_color_space = header.isCmyk ? JCS_CMYK : JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        if (QSize(int(info.output_width), int(info.output_height)) != target->size || info.output_components != 4)
            Reader::giveUp(reinterpret_cast<j_common_ptr>(&info));
        for (JDIMENSION row = 0; row < info.output_height; ++row)
            target->rows[row] = target->pixels + target->stride * row;
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, target->rows + info.output_scanline, info.output_height - info.output_scanline);
        // What lies between the last block and the end marker is read here.
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

JpegDecoder::JpegDecoder(const QByteArray& bytes) : bytes_(bytes)
{
    Reader reader;
    Header header;
    if (read(reader, bytes_, header)) {
        size_ = header.size;
        isCmyk_ = header.isCmyk;
        coefficientBytes_ = header.coefficientBytes;
    }
}

QSize JpegDecoder::shrunk(int divisor) const
{
    return {(size_.width() + divisor - 1) / divisor, (size_.height() + divisor - 1) / divisor};
}

DecodedPicture JpegDecoder::decode(int divisor, const DecodeBounds& bounds) const
{
    if (size_.isEmpty())
        return {};
    QImage image(shrunk(divisor), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::vector<JSAMPROW> rows(static_cast<size_t>(image.height()));
    const Target target{&bounds, divisor, image.size(), image.bits(), image.bytesPerLine(), rows.data()};
    Reader reader;
    Header header;
    if (!read(reader, bytes_, header, &target))
        return {QImage(), reader.fault};
    if (isCmyk_) {
        // Inverted, as Adobe's encoders store it and as Qt's own reader takes it.
        for (int y = 0; y < image.height(); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* ink = reinterpret_cast<const unsigned char*>(pixel);
            for (int x = 0; x < image.width(); ++x, ink += 4)
                pixel[x] = qRgb(ink[0] * ink[3] / 255, ink[1] * ink[3] / 255, ink[2] * ink[3] / 255);
        }
    }
    return DecodedPicture::of(std::move(image));
}

} // namespace zv
