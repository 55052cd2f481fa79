#include "platform/image/JpegDecoder.h"

// The library's headers need the C types declared first, and its warnings depend on what it was built with.
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <span>
#include <vector>

namespace zv {
namespace {

/// The work of reading one scan of `blocks` blocks, in eighths of a visit to each. A scan that begins AC coefficients
/// visits each block once, and one of empty blocks costs no more than that: a run of 32,767 of them takes two bytes.
/// Measured, a scan of DC coefficients costs a visit and a half, as does one that begins AC coefficients in
/// `arithmetic` coding, which has no such runs. A scan that adds a bit to AC coefficients also reads and writes each
/// coefficient of its band that is set, which the library does whether any is: measured, a band of 63 costs eight
/// visits, one of 5 costs three and a half.
qint64 scanWork(qint64 blocks, int first, int last, int high, bool arithmetic)
{
    if (first > 0 && high > 0)
        return blocks * (32 + last - first + 1);
    return blocks * (first == 0 || arithmetic ? 12 : 8);
}

using ScanComponents = std::span<const int>;

/// The blocks that a scan of `components`, indices into the frame's, covers: all of a single component's, or whole
/// units of each sampling when they are interleaved.
qint64 blocksOfScan(const jpeg_decompress_struct& info, ScanComponents components)
{
    if (components.size() == 1) {
        const jpeg_component_info& component = info.comp_info[components.front()];
        return qint64(component.width_in_blocks) * component.height_in_blocks;
    }
    const auto units = [](JDIMENSION pixels, int factor) {
        return qint64(pixels + factor * DCTSIZE - 1) / (factor * DCTSIZE);
    };
    qint64 perUnit = 0;
    for (const int i : components)
        perUnit += qint64(info.comp_info[i].h_samp_factor) * info.comp_info[i].v_samp_factor;
    return units(info.image_width, info.max_h_samp_factor) * units(info.image_height, info.max_v_samp_factor) * perUnit;
}

/// The work of the scans that `bytes` hold, from their headers before any of their data is decoded, as far as the
/// markers can be followed; the library counts each scan again as it reads it.
qint64 workOfScans(const jpeg_decompress_struct& info, const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    const auto lengthAt = [&](qsizetype at) {
        return at + 4 <= size ? qsizetype(data[at + 2] << 8 | data[at + 3]) : -1;
    };
    qint64 work = 0;
    bool inScan = false;
    for (qsizetype at = 2; at + 1 < size;) {
        if (data[at] != 0xff) {
            if (!inScan)
                break; // the library refuses it
            const void* next = std::memchr(data + at, 0xff, size_t(size - at));
            at = next ? static_cast<const unsigned char*>(next) - data : size;
            continue;
        }
        const unsigned char marker = data[at + 1];
        if (marker == 0xff) {
            ++at;
        } else if (marker == 0 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2; // a byte of data or a restart within a scan, or a marker without a length
        } else if (marker == JPEG_EOI) {
            break;
        } else {
            const qsizetype length = lengthAt(at);
            if (length < 2)
                break;
            if (marker == 0xda && length >= 3 && at + 2 + length <= size) {
                const unsigned char* header = data + at + 4;
                const int count = header[0];
                if (count == 0 || count > MAX_COMPS_IN_SCAN || length != 6 + 2 * count)
                    break;
                std::array<int, MAX_COMPS_IN_SCAN> components{};
                int found = 0;
                for (int c = 0; c < count; ++c) {
                    for (int i = 0; i < info.num_components; ++i) {
                        if (info.comp_info[i].component_id == header[1 + 2 * c] && found == c)
                            components[size_t(found++)] = i;
                    }
                }
                if (found != count)
                    break;
                const unsigned char* band = header + 1 + 2 * count;
                work += scanWork(blocksOfScan(info, ScanComponents(components.data(), size_t(count))), band[0], band[1],
                                 band[2] >> 4, info.arith_code);
                inScan = true;
            } else {
                inScan = false;
            }
            at += 2 + length;
        }
    }
    return work;
}

/// The most work that the scans of one picture may take, in eighths of a visit to each of its blocks. The scripts of
/// real encoders take 230 for a grey picture (6 scans), 196 for a colour one with halved colours and 161 for one with
/// colours at full size (10 scans each), whether their tables are optimised or not, and up to 8 more in arithmetic
/// coding. A picture of many more scans, each a pass over all of its blocks, is valid but built to hold a core; at this
/// bound a grey one still costs less than a real photograph of its size, and over many blocks kMostWork bounds it
/// further.
constexpr qint64 kMostWorkPerBlock = 384;

/// The work, in the same eighths, of holding one block's coefficients until the last scan and putting out its pixels
/// then, which a picture in one scan does not do. Measured at an eighth of the size, it is about 105 ns a block, most
/// of it the kernel's giving and clearing of the memory, where a scan that begins AC coefficients takes 7.4 ns.
constexpr qint64 kHoldingWorkPerBlock = 14 * 8;

/// The most work that one picture may take in all, holding included, which bounds a picture of many blocks as the
/// bound per block cannot: a grey one of 7800x7800 px in scans of 381 a block, within the memory that one decode may
/// hold, cost 0.38 s of processor time at an eighth. This is the work of the largest real photograph that must show,
/// 6000x4000 px with halved colours (562,500 blocks at 196 and 112), with 4 % to spare, 2 % in arithmetic coding.
/// Measured at an eighth of the size, a flat picture built to take that much in any other way, grey or colour, in any
/// kind of scan and either coding, costs at most 0.18 s, where real photographs of 12 and 24 megapixels cost 0.18 s to
/// 0.29 s. A bound that grew with the bytes given would be no tighter for the worst, since bytes that cost nothing to
/// skip can be added to any picture, and it would refuse a real picture of few bytes.
constexpr qint64 kMostWork = 180'000'000;

qint64 blocksOf(const jpeg_decompress_struct& info)
{
    qint64 blocks = 0;
    for (int i = 0; i < info.num_components; ++i)
        blocks += qint64(info.comp_info[i].width_in_blocks) * info.comp_info[i].height_in_blocks;
    return blocks;
}

/// The bytes handed to the library at a time, after each of which the bounds are looked at: whatever it does with
/// them, markers, tables or the data of a scan, takes far less than a tenth of a second.
constexpr qsizetype kReadChunk = 64 << 10;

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
    jpeg_source_mgr source{};
    const unsigned char* bytes = nullptr;
    qsizetype size = 0;
    qsizetype given = 0;
    const DecodeBounds* bounds = nullptr;
    int scansCounted = 0;
    qint64 work = 0;
    qint64 mostWork = 0;
    PictureFault fault = PictureFault::Refused;
    std::jmp_buf failed{};

    static Reader& of(j_common_ptr info) { return *static_cast<Reader*>(info->client_data); }
    static Reader& of(j_decompress_ptr info) { return *static_cast<Reader*>(info->client_data); }

    [[noreturn]] static void giveUp(j_common_ptr info) { std::longjmp(of(info).failed, 1); }

    /// Stands in for the library's printing of its messages.
    static void hear(j_common_ptr info, int level)
    {
        if (level < 0 && meansDamage(info->err->msg_code))
            giveUp(info);
    }

    /// Gives up when the bounds are passed, if there are any.
    void lookAtBounds()
    {
        if (!bounds)
            return;
        if (const PictureFault passed = bounds->exceeded(); passed != PictureFault::None) {
            fault = passed;
            giveUp(reinterpret_cast<j_common_ptr>(&info));
        }
    }

    /// Called for each row of blocks that is read or decoded, and before the data of each scan.
    static void watch(j_common_ptr common)
    {
        Reader& reader = of(common);
        if (reader.info.input_scan_number > reader.scansCounted) {
            reader.scansCounted = reader.info.input_scan_number;
            const jpeg_decompress_struct& info = reader.info;
            std::array<int, MAX_COMPS_IN_SCAN> components{};
            for (int i = 0; i < info.comps_in_scan; ++i)
                components[size_t(i)] = int(info.cur_comp_info[i] - info.comp_info);
            reader.work += scanWork(blocksOfScan(info, ScanComponents(components.data(), size_t(info.comps_in_scan))),
                                    info.Ss, info.Se, info.Ah, info.arith_code);
            if (reader.work > reader.mostWork)
                giveUp(common);
        }
        reader.lookAtBounds();
    }

    static void begin(j_decompress_ptr) {}
    static void end(j_decompress_ptr) {}

    /// The next chunk of the bytes; past their end, an end marker after a warning that the file ends early, which the
    /// library's own reader of memory gives too.
    static boolean fill(j_decompress_ptr info)
    {
        static constexpr JOCTET kEnd[] = {0xff, JPEG_EOI};
        Reader& reader = of(info);
        reader.lookAtBounds();
        if (reader.given == reader.size) {
            WARNMS(info, JWRN_JPEG_EOF);
            reader.source.next_input_byte = kEnd;
            reader.source.bytes_in_buffer = sizeof kEnd;
            return TRUE;
        }
        const qsizetype chunk = std::min(kReadChunk, reader.size - reader.given);
        reader.source.next_input_byte = reader.bytes + reader.given;
        reader.source.bytes_in_buffer = size_t(chunk);
        reader.given += chunk;
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count)
    {
        Reader& reader = of(info);
        jpeg_source_mgr& source = reader.source;
        while (count > 0) {
            if (source.bytes_in_buffer == 0)
                fill(info);
            const size_t skipped = std::min(size_t(count), source.bytes_in_buffer);
            source.next_input_byte += skipped;
            source.bytes_in_buffer -= skipped;
            count -= long(skipped);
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
    reader.bytes = reinterpret_cast<const unsigned char*>(bytes.constData());
    reader.size = bytes.size();
    reader.source.init_source = &Reader::begin;
    reader.source.fill_input_buffer = &Reader::fill;
    reader.source.skip_input_data = &Reader::skip;
    reader.source.resync_to_restart = &jpeg_resync_to_restart;
    reader.source.term_source = &Reader::end;
    info.src = &reader.source;
    if (target)
        reader.bounds = target->bounds;
    jpeg_read_header(&info, TRUE);
    header = {QSize(int(info.image_width), int(info.image_height)),
              info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK, coefficientBytes(info)};
    if (target) {
        // The library would spill what does not fit into a temporary file, which it is built without: it fails.
        info.mem->max_memory_to_use = static_cast<long>(header.coefficientBytes + kLibraryRoom);
        const qint64 blocks = blocksOf(info);
        const qint64 holding = header.coefficientBytes > 0 ? blocks * kHoldingWorkPerBlock : 0;
        reader.mostWork = std::min(blocks * kMostWorkPerBlock, kMostWork - holding);
        // Before the coefficients are allocated: a picture built to take more is refused having cost nothing.
        if (workOfScans(info, bytes) > reader.mostWork)
            Reader::giveUp(reinterpret_cast<j_common_ptr>(&info));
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
        // Each call decodes a row of blocks at most, and looks at the bounds first.
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, target->rows + info.output_scanline, info.output_height - info.output_scanline);
        // What lies between the last block and the end marker is read here, a chunk at a time.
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
