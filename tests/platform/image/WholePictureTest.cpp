#include "platform/image/WholePicture.h"
#include "tests/platform/image/JpegFiles.h"
#include "tests/support/Home.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <gmock/gmock.h>

namespace {

/// Detail in every part, so that each half of its file is busy, and some see-through corners.
QImage drawn(QImage::Format format)
{
    QImage image(300, 200, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x * y) % 256, x < 20 || y < 20 ? 0 : 255));
    }
    return image;
}

QByteArray encoded(const char* format, bool progressive = false, QImage::Format pixels = QImage::Format_RGB32)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(drawn(pixels));
    return buffer.data();
}

/// A JPEG in print colours, which Qt does not write.
QByteArray cmykJpeg()
{
    const QImage picture = drawn(QImage::Format_RGB32);
    QByteArray ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            ink += char(qRed(pixel));
            ink += char(qGreen(pixel));
            ink += char(qBlue(pixel));
            ink += char(255 - x % 64);
        }
    }
    return test::libraryJpeg(picture.size(), 4, JCS_CMYK, ink,
                             [](jpeg_compress_struct& info) { jpeg_set_quality(&info, 90, TRUE); });
}

/// The second half as a corrupt reply has it, turned to noise.
QByteArray noisy(QByteArray bytes)
{
    for (qsizetype at = bytes.size() / 2; at < bytes.size(); ++at)
        bytes[at] = char(~bytes[at] + at);
    return bytes;
}

/// The compressed data from three fifths on changed to bytes that are never part of a marker, with the end marker kept,
/// so that a walk over the markers finds nothing wrong. JPEG keeps no checksum, and its decoder finds its way again
/// after a short stretch of damage; a long one leaves the data at the end marker too long or too short for it.
QByteArray flipped(QByteArray bytes)
{
    for (qsizetype at = bytes.size() * 3 / 5; at < bytes.size() - 2; ++at)
        bytes[at] = char((static_cast<unsigned char>(bytes[at]) ^ 0x5A) % 0xFF);
    return bytes;
}

/// The largest difference of one colour channel between two pictures of one size.
int difference(const QImage& left, const QImage& right)
{
    int most = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            const QRgb b = right.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return most;
}

TEST(WholePicture, OnlyAPictureItsDecoderFoundWholeIsTaken)
{
    const struct {
        const char* name;
        QByteArray whole;
    } formats[] = {
        {"jpeg", encoded("jpeg")},
        {"progressive jpeg", encoded("jpeg", true)},
        {"cmyk jpeg", cmykJpeg()},
        {"png", encoded("png")},
        {"png with alpha", encoded("png", false, QImage::Format_ARGB32)},
    };
    // A NUL among them, which a const char* would end at.
    const QByteArray trailingNoise = QByteArrayLiteral("\0\x01trailing noise");
    ASSERT_EQ(trailingNoise.size(), 16);
    for (const auto& [name, whole] : formats) {
        SCOPED_TRACE(name);
        const QImage picture = zv::wholePicture(whole);
        ASSERT_EQ(picture.size(), QSize(300, 200));
        // The same pixels as Qt's own reader, which shares the JPEG library but not the way through it.
        EXPECT_LE(difference(picture, QImage::fromData(whole).convertToFormat(picture.format())), 1);
        EXPECT_EQ(picture.hasAlphaChannel(), name == std::string("png with alpha"));
        EXPECT_FALSE(zv::wholePicture(whole + trailingNoise).isNull());

        const std::pair<const char*, QByteArray> damaged[] = {
            {"cut at half", whole.first(whole.size() / 2)},
            {"cut before its end", whole.chopped(16)},
            {"second half noise", noisy(whole)},
            {"bytes flipped", flipped(whole)},
            {"start only", whole.first(8)},
        };
        for (const auto& [damage, bytes] : damaged)
            EXPECT_TRUE(zv::wholePicture(bytes).isNull()) << damage;
    }
}

TEST(WholePicture, AJpegWhoseHeaderAloneIsUnusualIsTaken)
{
    // Qt's writer begins with the JFIF block, whose version follows its identifier.
    const QByteArray whole = encoded("jpeg");
    ASSERT_EQ(whole.mid(6, 5), QByteArray("JFIF\0", 5));
    QByteArray laterRevision = whole;
    laterRevision.replace(11, 2, "\x02\x01");
    // An Adobe block after it, with a transform of three channels that the decoder does not know and takes as YCbCr.
    QByteArray unknownTransform = whole;
    // Its marker and length, "Adobe", version 100, two words of flags and the transform.
    unknownTransform.insert(20, QByteArray::fromHex("ffee000e41646f626500640000000007"));

    for (const auto& [name, unusual] :
         {std::pair{"JFIF 2.01", laterRevision}, {"unknown transform", unknownTransform}}) {
        SCOPED_TRACE(name);
        const QImage picture = zv::wholePicture(unusual);
        ASSERT_EQ(picture.size(), QSize(300, 200));
        EXPECT_EQ(difference(picture, zv::wholePicture(whole)), 0);
        for (const QByteArray& damaged : {unusual.first(unusual.size() / 2), noisy(unusual), flipped(unusual)})
            EXPECT_TRUE(zv::wholePicture(damaged).isNull());
    }
}

TEST(WholePicture, BytesOfAnyOtherKindAreRefused)
{
    for (const QByteArray& bytes : {encoded("bmp"), encoded("xpm"), QByteArray("\xFF\xD8\xFF"), QByteArray()})
        EXPECT_TRUE(zv::wholePicture(bytes).isNull())
            << bytes.first(std::min<qsizetype>(bytes.size(), 8)).toHex().toStdString();
}

TEST(WholePicture, AFileIsReadAsItsBytes)
{
    const QString path = test::Home::current().path("cover");
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(encoded("jpeg")));
    EXPECT_FALSE(zv::wholePictureFile(path).isNull());
    EXPECT_EQ(zv::wholePictureFile(path, {60, 60}).size(), QSize(90, 60));
    ASSERT_TRUE(write(noisy(encoded("jpeg"))));
    EXPECT_TRUE(zv::wholePictureFile(path).isNull());
    EXPECT_TRUE(zv::wholePictureFile(path + ".missing").isNull());

    // A broken stored picture goes, so that it is fetched again; a whole one stays.
    EXPECT_EQ(zv::wholePictureFileOrNone(path), QString());
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(write(encoded("png")));
    EXPECT_EQ(zv::wholePictureFileOrNone(path), path);
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
