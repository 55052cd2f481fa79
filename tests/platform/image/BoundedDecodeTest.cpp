#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"
#include "platform/image/WholePicture.h"
#include "tests/platform/image/JpegFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <png.h>

namespace {

/// A grey progressive JPEG of one scan of DC coefficients, all of them 0 and each one bit long, so that its file is
/// an eighth of a byte a block: whole and valid, of a mid grey. With `cutShort` its data ends after the header.
QByteArray flatProgressiveJpeg(int width, int height, bool cutShort = false)
{
    using test::bigEndian16;
    using test::segment;
    QByteArray bytes = QByteArray::fromHex("ffd8");
    bytes += segment("ffdb", QByteArray(1, 0) + QByteArray(64, 1));
    bytes +=
        segment("ffc2", QByteArray(1, 8) + bigEndian16(height) + bigEndian16(width) + QByteArray::fromHex("01011100"));
    // A table of DC codes with a single code, "0", for a difference of nothing.
    bytes += segment("ffc4", QByteArray(1, 0) + QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0));
    bytes += segment("ffda", QByteArray::fromHex("010100000000"));
    if (cutShort)
        return bytes;
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    bytes += QByteArray(qsizetype((blocks + 7) / 8), 0);
    return bytes + QByteArray::fromHex("ffd9");
}

/// A grey JPEG with detail in every part, written in `scans` scans when given, else in the usual progression.
QByteArray progressiveJpeg(const std::vector<jpeg_scan_info>& scans = {})
{
    constexpr int kSide = 64;
    QByteArray grey;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            grey += char((x * 7 + y * 13 + x * y) % 256);
    }
    return test::libraryJpeg({kSide, kSide}, 1, JCS_GRAYSCALE, grey, [&](jpeg_compress_struct& info) {
        jpeg_simple_progression(&info);
        if (!scans.empty()) {
            info.scan_info = scans.data();
            info.num_scans = int(scans.size());
        }
    });
}

/// Every coefficient in a scan of its own, first its high bits and then its last one: 128 valid scans.
std::vector<jpeg_scan_info> scanOfEachCoefficient()
{
    std::vector<jpeg_scan_info> scans;
    for (int refinement = 0; refinement < 2; ++refinement) {
        for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
            scans.push_back({1, {0}, coefficient, coefficient, refinement, 1 - refinement});
    }
    return scans;
}

/// One PNG of each kind that the library writes, its pixels a pattern with detail in every part.
struct PngKind {
    const char* name;
    int colours = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlaced = false;
    bool transparentKey = false;
    std::vector<std::pair<QByteArray, QByteArray>> texts{};
};

/// The library's writer, with what it writes appended to `file`.
std::pair<png_structp, png_infop> pngWriterInto(QByteArray& file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp png, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    return {png, info};
}

QByteArray writtenPng(const PngKind& kind)
{
    constexpr int kWidth = 61;
    constexpr int kHeight = 37;
    QByteArray file;
    auto [png, info] = pngWriterInto(file);
    png_set_IHDR(png, info, kWidth, kHeight, kind.depth, kind.colours,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int levels = 1 << std::min(kind.depth, 8);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind.colours == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < levels; ++i) {
            palette.push_back({png_byte(i * 37), png_byte(255 - i), png_byte(i * i)});
            alphas.push_back(png_byte(i * 11));
        }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    if (kind.transparentKey) {
        png_color_16 key{};
        key.gray = key.red = 3;
        key.green = key.blue = 0;
        if (kind.colours == PNG_COLOR_TYPE_PALETTE)
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        else
            png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_set_gAMA(png, info, 1 / 1.8);
    std::vector<png_text> texts;
    for (const auto& [key, text] : kind.texts) {
        png_text chunk{};
        chunk.compression = PNG_TEXT_COMPRESSION_zTXt;
        chunk.key = const_cast<char*>(key.constData());
        chunk.text = const_cast<char*>(text.constData());
        chunk.text_length = size_t(text.size());
        texts.push_back(chunk);
    }
    png_set_text(png, info, texts.data(), int(texts.size()));
    png_write_info(png, info);
    if (kind.depth == 16)
        png_set_swap(png);
    const int channels = png_get_channels(png, info);
    const int most = kind.depth == 16 ? 65535 : levels - 1;
    std::vector<quint16> samples;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c)
                samples.push_back(quint16((x * 977 + y * 331 + c * 4099 + x * y * 17) % (most + 1)));
        }
    }
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < kHeight; ++y) {
        std::vector<png_byte> row(png_get_rowbytes(png, info));
        for (int i = 0; i < kWidth * channels; ++i) {
            const quint16 sample = samples[size_t(y * kWidth * channels + i)];
            if (kind.depth == 16)
                std::memcpy(&row[size_t(i) * 2], &sample, 2);
            else
                row[size_t(i * kind.depth / 8)] |= png_byte(sample << (8 - kind.depth - i * kind.depth % 8));
        }
        rows.push_back(std::move(row));
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// A PNG of one colour with some transparency, written a row at a time so that making it takes no more than a row.
QByteArray flatTransparentPng(QSize size)
{
    QByteArray file;
    auto [png, info] = pngWriterInto(file);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int x = 0; x < size.width(); ++x)
        row.insert(row.end(), {40, 90, 160, 200});
    for (int y = 0; y < size.height(); ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// The largest difference of one byte between two pictures of one size and format.
int difference(const QImage& left, const QImage& right)
{
    int most = 0;
    for (int y = 0; y < left.height(); ++y) {
        const uchar* a = left.constScanLine(y);
        const uchar* b = right.constScanLine(y);
        for (int i = 0; i < left.width() * 4; ++i)
            most = std::max(most, std::abs(a[i] - b[i]));
    }
    return most;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(BoundedDecode, EveryKindOfPngShowsAsQtsReaderShowedIt)
{
    const PngKind kinds[] = {
        {"rgb"},
        {"rgba", PNG_COLOR_TYPE_RGBA},
        {"palette", PNG_COLOR_TYPE_PALETTE},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"4-bit palette", PNG_COLOR_TYPE_PALETTE, 4},
        {"grey", PNG_COLOR_TYPE_GRAY},
        {"1-bit grey", PNG_COLOR_TYPE_GRAY, 1},
        {"grey with a transparent level", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA},
        {"16-bit rgb", PNG_COLOR_TYPE_RGB, 16},
        {"16-bit rgba", PNG_COLOR_TYPE_RGBA, 16},
        {"16-bit grey", PNG_COLOR_TYPE_GRAY, 16},
        {"interlaced rgb", PNG_COLOR_TYPE_RGB, 8, true},
        {"interlaced rgba", PNG_COLOR_TYPE_RGBA, 8, true},
        {"interlaced palette", PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QByteArray file = writtenPng(kind);
        const QImage picture = zv::wholePicture(file);
        ASSERT_EQ(picture.size(), QSize(61, 37));
        const QImage before = QImage::fromData(file, "png");
        EXPECT_EQ(picture.hasAlphaChannel(), before.hasAlphaChannel());
        EXPECT_LE(difference(picture, before.convertToFormat(picture.format())), 1);
    }
}

TEST(BoundedDecode, APngKeepsNoTextAndInflatesNone)
{
    // Each inflates to 6 MB from a few kilobytes, under the library's own limit of 8,000,000 bytes a chunk.
    const QByteArray text(6'000'000, 'a');
    PngKind kind{"texts"};
    for (const char* key : {"Comment", "Description", "Author", "Title"})
        kind.texts.emplace_back(key, text);
    const QByteArray file = writtenPng(kind);
    ASSERT_LT(file.size(), 100'000);

    const long peakBefore = peakKilobytes();
    const QImage picture = zv::wholePicture(file, {30, 30});
    EXPECT_EQ(picture.size(), QSize(49, 30));
    // Reading one of the texts would take more than this.
    EXPECT_LT(peakKilobytes() - peakBefore, 4'000);
}

TEST(BoundedDecode, ATransparentPngShownSmallIsHeldOnceWhileItIsScaled)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer's shadow of each block counts in the resident size, several times the block";
#endif
    // 32 MiB of pixels, which the decodes' budget counts once.
    const QByteArray file = flatTransparentPng({4096, 2048});
    const long peakBefore = peakKilobytes();
    const QImage cover = zv::wholePicture(file, {100, 100});
    EXPECT_EQ(cover.size(), QSize(200, 100));
    EXPECT_EQ(cover.format(), QImage::Format_ARGB32_Premultiplied);
    // A copy made to scale it would take the peak to 64 MiB.
    EXPECT_LT(peakKilobytes() - peakBefore, 48 << 10);
}

TEST(BoundedDecode, AJpegThatWouldTakeTooMuchIsRefusedAtItsHeader)
{
    // At an eighth of its size the first is 8 MiB of pixels, but its coefficients take 256 MiB until its last scan.
    const QByteArray whole = flatProgressiveJpeg(16384, 8192);
    ASSERT_EQ(zv::JpegDecoder(whole).workingBytes(), qint64(256) << 20);
    for (const QByteArray& bytes : {whole, flatProgressiveJpeg(32768, 32768, true)})
        EXPECT_TRUE(zv::wholePicture(bytes, {1, 1}, zv::PictureFit::Decoder).isNull());
    // The same kind of file at a size that is shown.
    const QImage shown = zv::wholePicture(flatProgressiveJpeg(1000, 800));
    ASSERT_EQ(shown.size(), QSize(1000, 800));
    EXPECT_EQ(shown.pixel(999, 799), qRgb(128, 128, 128));
}

TEST(BoundedDecode, AJpegOfFarMoreScansThanEncodersWriteIsRefused)
{
    const QByteArray usual = progressiveJpeg();
    const QByteArray manyScans = progressiveJpeg(scanOfEachCoefficient());
    EXPECT_FALSE(zv::wholePicture(usual).isNull());
    EXPECT_FALSE(QImage::fromData(manyScans).isNull());
    EXPECT_TRUE(zv::wholePicture(manyScans).isNull());
}

TEST(BoundedDecode, ADecodeGivesUpPastItsDeadlineOrWhenDecodesStop)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter(&png, "png").write(QImage(300, 200, QImage::Format_RGB32));
    const QByteArray jpeg = progressiveJpeg();
    const std::atomic_bool stopped{true};
    const zv::DecodeBounds past{zv::threadProcessorTime() - std::chrono::milliseconds(1)};
    const zv::DecodeBounds stopping{.stopped = &stopped};
    for (const auto& [bounds, fault] :
         {std::pair(past, zv::PictureFault::OutOfTime), std::pair(stopping, zv::PictureFault::Stopped)}) {
        for (const zv::DecodedPicture& decoded :
             {zv::JpegDecoder(jpeg).decode(1, bounds), zv::PngDecoder(png.data()).decode(bounds)}) {
            EXPECT_TRUE(decoded.image.isNull());
            EXPECT_EQ(decoded.fault, fault);
        }
    }
    EXPECT_FALSE(zv::JpegDecoder(jpeg).decode(1).image.isNull());
    EXPECT_FALSE(zv::PngDecoder(png.data()).decode().image.isNull());
}

} // namespace
