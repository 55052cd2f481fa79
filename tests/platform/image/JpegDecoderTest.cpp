#include "platform/image/JpegDecoder.h"
#include "tests/platform/image/JpegFiles.h"

#include <gmock/gmock.h>

#include <cmath>
#include <span>

#include <sys/resource.h>

namespace {

using test::bigEndian16;
using test::segment;

/// One scan of a hand-made JPEG: its components (0 the first), its band of coefficients and their bits.
struct Scan {
    std::vector<int> components;
    int first = 0;
    int last = 0;
    int high = 0;
    int low = 0;
};

/// The bits of a scan's entropy-coded data, with a 0 put after each 0xff byte.
class Bits {
public:
    void put(unsigned value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            byte_ = (byte_ << 1) | ((value >> bit) & 1);
            if (++filled_ == 8)
                flush();
        }
    }
    QByteArray finished()
    {
        while (filled_ != 0)
            put(1, 1);
        return std::exchange(bytes_, {});
    }

private:
    void flush()
    {
        bytes_ += char(byte_);
        if (byte_ == 0xff)
            bytes_ += char(0);
        byte_ = 0;
        filled_ = 0;
    }
    QByteArray bytes_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

/// A progressive JPEG whose coefficients are all 0, a flat mid grey, in `scans`: each DC coefficient is one bit, and
/// each AC band is runs of empty blocks, a few bytes a scan however large the picture. `sampling` gives each
/// component's horizontal and vertical factors.
QByteArray flatJpeg(QSize size, const std::vector<std::pair<int, int>>& sampling, const std::vector<Scan>& scans)
{
    int widest = 1;
    int tallest = 1;
    for (const auto& [h, v] : sampling) {
        widest = std::max(widest, h);
        tallest = std::max(tallest, v);
    }
    QByteArray bytes = QByteArray::fromHex("ffd8");
    bytes += segment("ffdb", QByteArray(1, 0) + QByteArray(64, 1));
    QByteArray frame =
        QByteArray(1, 8) + bigEndian16(size.height()) + bigEndian16(size.width()) + char(sampling.size());
    for (size_t i = 0; i < sampling.size(); ++i)
        frame += QByteArray(1, char(i + 1)) + char(sampling[i].first << 4 | sampling[i].second) + char(0);
    bytes += segment("ffc2", frame);
    // DC: a single code, "0", for a difference of nothing. AC: the fifteen runs of empty blocks, each four bits long.
    bytes += segment("ffc4", QByteArray(1, 0) + QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0));
    QByteArray runs;
    for (int n = 0; n < 15; ++n)
        runs += char(n << 4);
    bytes += segment("ffc4", QByteArray(1, 0x10) + QByteArray(3, 0) + QByteArray(1, 15) + QByteArray(12, 0) + runs);
    const auto blocksOf = [&](int component) {
        const auto [h, v] = sampling[size_t(component)];
        const auto sideInBlocks = [](int pixels, int factor, int most) {
            return qint64((pixels * factor + most - 1) / most + 7) / 8;
        };
        return sideInBlocks(size.width(), h, widest) * sideInBlocks(size.height(), v, tallest);
    };
    const qint64 mcus =
        qint64((size.width() + 8 * widest - 1) / (8 * widest)) * ((size.height() + 8 * tallest - 1) / (8 * tallest));
    for (const Scan& scan : scans) {
        QByteArray header(1, char(scan.components.size()));
        for (const int component : scan.components)
            header += QByteArray(1, char(component + 1)) + char(0);
        header += QByteArray(1, char(scan.first)) + char(scan.last) + char(scan.high << 4 | scan.low);
        bytes += segment("ffda", header);
        Bits bits;
        if (scan.first == 0) {
            qint64 blocks = 0;
            for (const int component : scan.components) {
                const auto [h, v] = sampling[size_t(component)];
                blocks += scan.components.size() == 1 ? blocksOf(component) : mcus * h * v;
            }
            for (qint64 block = 0; block < blocks; ++block)
                bits.put(0, 1);
        } else {
            for (qint64 left = blocksOf(scan.components.front()); left > 0;) {
                const qint64 run = std::min<qint64>(left, 32767);
                const int n = int(std::log2(double(run)));
                bits.put(unsigned(n), 4);
                bits.put(unsigned(run - (qint64(1) << n)), n);
                left -= run;
            }
        }
        bytes += bits.finished();
    }
    return bytes + QByteArray::fromHex("ffd9");
}

const std::vector<std::pair<int, int>> kGrey{{1, 1}};
const std::vector<std::pair<int, int>> kHalvedColour{{2, 2}, {1, 1}, {1, 1}};

/// The scans that the library's encoder writes for a progressive picture of `components` colours.
std::vector<Scan> encodersScans(int components)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    std::vector<Scan> scans;
    for (const jpeg_scan_info& scan : std::span(info.scan_info, size_t(info.num_scans))) {
        const std::span components(scan.component_index, size_t(scan.comps_in_scan));
        scans.push_back({{components.begin(), components.end()}, scan.Ss, scan.Se, scan.Ah, scan.Al});
    }
    jpeg_destroy_compress(&info);
    return scans;
}

/// The DC of every component, then each band of `band` coefficients of component 0 over and over, `times` times.
std::vector<Scan> repeatedBands(int components, int band, int times)
{
    std::vector<Scan> scans{{{}, 0, 0, 0, 0}};
    for (int c = 0; c < components; ++c)
        scans.front().components.push_back(c);
    for (int i = 0; i < times; ++i) {
        const int first = 1 + i * band % 63;
        scans.push_back({{0}, first, std::min(63, first + band - 1), 0, 0});
    }
    return scans;
}

/// Every bit of the DC coefficients of a grey picture in a scan of its own, 14 scans, and then with `ofAc` every bit of
/// its AC coefficients too, 11 more: a valid progression either way.
std::vector<Scan> everyBitAlone(bool ofAc = true)
{
    std::vector<Scan> scans{{{0}, 0, 0, 0, 13}};
    for (int bit = 13; bit > 0; --bit)
        scans.push_back({{0}, 0, 0, bit, bit - 1});
    const int mostAcBit = ofAc ? 10 : 0;
    scans.push_back({{0}, 1, 63, 0, mostAcBit});
    for (int bit = mostAcBit; bit > 0; --bit)
        scans.push_back({{0}, 1, 63, bit, bit - 1});
    return scans;
}

/// A photograph's soft light and grain, as RGB bytes.
QByteArray photograph(QSize size)
{
    QByteArray rgb(qsizetype(size.width()) * size.height() * 3, Qt::Uninitialized);
    quint32 grain = 1;
    char* sample = rgb.data();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1664525 + 1013904223;
            const int noise = int(grain >> 28) - 8;
            *sample++ = char(std::clamp(128 + int(100 * std::sin(x / 300.0) * std::cos(y / 500.0)) + noise, 0, 255));
            *sample++ = char(std::clamp(128 + int(90 * std::sin((x + y) / 410.0)) + noise, 0, 255));
            *sample++ = char(std::clamp(120 + (x ^ y) % 64 + noise, 0, 255));
        }
    }
    return rgb;
}

TEST(JpegDecoder, WhatRealEncodersWriteShows)
{
    const QSize size(640, 480);
    const QByteArray rgb = photograph(size);
    QByteArray grey;
    QByteArray cmyk;
    for (qsizetype i = 0; i < rgb.size(); i += 3) {
        grey += rgb[i + 1];
        cmyk += rgb.mid(i, 3) + char(255);
    }
    const auto progressive = [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); };
    const auto withColoursWhole = [](jpeg_compress_struct& info) {
        for (int i = 0; i < info.num_components; ++i)
            info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
        jpeg_simple_progression(&info);
    };
    const auto optimised = [](jpeg_compress_struct& info) {
        info.optimize_coding = TRUE;
        jpeg_simple_progression(&info);
    };
    const auto arithmetic = [](jpeg_compress_struct& info) {
        info.arith_code = TRUE;
        jpeg_simple_progression(&info);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"baseline", test::libraryJpeg(size, 3, JCS_RGB, rgb)},
        {"progressive", test::libraryJpeg(size, 3, JCS_RGB, rgb, progressive)},
        {"progressive, colours whole", test::libraryJpeg(size, 3, JCS_RGB, rgb, withColoursWhole)},
        {"progressive, optimised", test::libraryJpeg(size, 3, JCS_RGB, rgb, optimised)},
        {"progressive, arithmetic", test::libraryJpeg(size, 3, JCS_RGB, rgb, arithmetic)},
        {"progressive grey", test::libraryJpeg(size, 1, JCS_GRAYSCALE, grey, progressive)},
        {"progressive CMYK", test::libraryJpeg(size, 4, JCS_CMYK, cmyk, progressive)},
        {"with a tail after its end", test::libraryJpeg(size, 3, JCS_RGB, rgb, progressive) + QByteArray(100'000, 'x')},
        {"every bit of DC in a scan of its own", flatJpeg(size, kGrey, everyBitAlone(false))},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const zv::DecodedPicture decoded = zv::JpegDecoder(picture.bytes).decode(2);
        EXPECT_EQ(decoded.image.size(), size / 2);
    }
}

TEST(JpegDecoder, AProgressivePhotographOfTwelveMegapixelsShows)
{
    const QSize size(4000, 3000);
    const QByteArray photo = test::libraryJpeg(size, 3, JCS_RGB, photograph(size), [](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 90, TRUE);
        // With its colours at full size, the most work that a picture of its size takes.
        for (int i = 0; i < info.num_components; ++i)
            info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
        jpeg_simple_progression(&info);
    });
    const zv::DecodedPicture decoded = zv::JpegDecoder(photo).decode(4);
    EXPECT_EQ(decoded.image.size(), size / 4);
}

TEST(JpegDecoder, TheLargestPhotographThatShowsTakesNoMoreWorkThanOnePictureMay)
{
    // The work of a picture's scans is known from their headers: a flat one in the encoder's scans takes that of the
    // photograph of 24 megapixels and holds its 69 MiB of coefficients, without the time of encoding it.
    const QSize size(6000, 4000);
    const zv::DecodedPicture decoded = zv::JpegDecoder(flatJpeg(size, kHalvedColour, encodersScans(3))).decode(8);
    EXPECT_EQ(decoded.image.size(), size / 8);
}

TEST(JpegDecoder, APictureOfFarMoreWorkThanEncodersTakeIsRefused)
{
    const QSize size(1024, 1024);
    // Each is valid, of fewer scans than were once allowed, and each scan a pass over all the blocks of its colours.
    std::vector<Scan> narrowBandBitByBit{{{0}, 0, 0, 0, 0}, {{0}, 6, 63, 0, 0}, {{0}, 1, 5, 0, 10}};
    for (int bit = 10; bit > 0; --bit)
        narrowBandBitByBit.push_back({{0}, 1, 5, bit, bit - 1});
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"a coefficient a scan", flatJpeg(size, kGrey, repeatedBands(1, 1, 60))},
        {"the brightness over and over", flatJpeg(size, kHalvedColour, repeatedBands(3, 63, 90))},
        {"every bit of each coefficient in a scan of its own", flatJpeg(size, kGrey, everyBitAlone())},
        {"a narrow band bit by bit", flatJpeg(size, kGrey, narrowBandBitByBit)},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const zv::DecodedPicture decoded = zv::JpegDecoder(picture.bytes).decode(8);
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_EQ(decoded.fault, zv::PictureFault::Refused);
    }
}

TEST(JpegDecoder, APictureOfMoreWorkInAllThanTheLargestPhotographIsRefused)
{
    // Each is valid, within the work for each block, and within the memory that one decode may hold.
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"the most scans over many blocks", flatJpeg({5000, 5000}, kGrey, repeatedBands(1, 1, 46))},
        {"every bit of DC alone over many blocks", flatJpeg({7000, 7000}, kGrey, everyBitAlone(false))},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const zv::DecodedPicture decoded =
            zv::JpegDecoder(picture.bytes).decode(8, zv::DecodeBounds::fromNow(std::chrono::seconds(30)));
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_EQ(decoded.fault, zv::PictureFault::Refused);
    }
}

TEST(JpegDecoder, APictureOfTooMuchWorkIsRefusedBeforeItsCoefficientsAreHeld)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer's shadow of each block counts in the resident size, several times the block";
#endif
    // 116 MiB of coefficients, which the scans would go over 60 times.
    const QByteArray bytes = flatJpeg({7800, 7800}, kGrey, repeatedBands(1, 1, 60));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const zv::DecodedPicture decoded = zv::JpegDecoder(bytes).decode(8);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(decoded.fault, zv::PictureFault::Refused);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 << 10);
}

} // namespace
