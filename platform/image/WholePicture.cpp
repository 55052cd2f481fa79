#include "platform/image/WholePicture.h"

#include "platform/Files.h"
#include "platform/image/DecodeBudget.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"

namespace zv {
namespace {

/// Far above any picture that is shown, and far below what a forged size would make it allocate.
constexpr int kLargestDecodedMegabytes = 64;
constexpr int kLargestJpegDivisor = 8;
/// The most processor time that one decode may spend. The largest real pictures, a 4000 x 3000 progressive photo or a
/// PNG near the limit above, take under a third of a second here; one that takes longer is built to, and it holds a
/// thread of the pool meanwhile.
constexpr auto kLongestDecode = std::chrono::seconds(2);

qint64 pixelBytes(QSize size)
{
    constexpr qint64 kBytesPerPixel = 4;
    return qint64(size.width()) * size.height() * kBytesPerPixel;
}

bool fitsInMemory(QSize size)
{
    return pixelBytes(size) <= qint64(kLargestDecodedMegabytes) << 20;
}

/// The size of `full` that just covers `pixelSize`, or `full` itself when it is no larger.
QSize covering(QSize full, QSize pixelSize)
{
    const QSize covering = full.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
    return pixelSize.isEmpty() || covering.isEmpty() || covering.width() >= full.width() ? full : covering;
}

/// A share of the decodes' memory for a decode of `decoded` shown at `shown`, whose decoder itself takes `working`.
std::optional<DecodeBudget::Share> reserve(qint64 working, QSize decoded, QSize shown)
{
    if (decoded.isEmpty() || !fitsInMemory(decoded))
        return std::nullopt;
    return DecodeBudget::shared().reserve(working + pixelBytes(decoded) + (shown == decoded ? 0 : pixelBytes(shown)));
}

DecodeBounds bounds()
{
    return DecodeBounds::fromNow(kLongestDecode, &DecodeBudget::shared().closed());
}

/// Why no share was given.
DecodedPicture unreserved()
{
    return {QImage(), DecodeBudget::shared().closed() ? PictureFault::Stopped : PictureFault::Refused};
}

DecodedPicture finished(DecodedPicture decoded, QSize size)
{
    if (decoded.image.isNull())
        return decoded;
    QImage image = std::move(decoded.image);
    // In place, and before it is scaled, which would otherwise make a premultiplied copy of a transparent picture
    // first: a large picture is never held twice.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image = std::move(image).convertToFormat(format);
    return DecodedPicture::of(
        image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

DecodedPicture jpeg(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    const JpegDecoder decoder(bytes);
    const QSize wanted = covering(decoder.size(), pixelSize);
    // The largest of the decoder's own divisors after which the picture still covers; any other size is scaled after.
    int divisor = 1;
    while (divisor < kLargestJpegDivisor &&
           decoder.shrunk(divisor * 2).expandedTo(wanted) == decoder.shrunk(divisor * 2))
        divisor *= 2;
    const QSize decoded = decoder.shrunk(divisor);
    const QSize shown = fit == PictureFit::Covering ? wanted : decoded;
    const auto share = reserve(decoder.workingBytes(), decoded, shown);
    return share ? finished(decoder.decode(divisor, bounds()), shown) : unreserved();
}

/// libpng gives up at its first error, which is a chunk whose checksum fails, data that ends early or a compressed
/// stream that does not inflate.
DecodedPicture png(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    const PngDecoder decoder(bytes);
    const QSize shown = fit == PictureFit::Covering ? covering(decoder.size(), pixelSize) : decoder.size();
    const auto share = reserve(decoder.workingBytes(), decoder.size(), shown);
    return share ? finished(decoder.decode(bounds()), shown) : unreserved();
}

} // namespace

DecodedPicture decodePicture(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    if (DecodeBudget::shared().closed())
        return {QImage(), PictureFault::Stopped};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return jpeg(bytes, pixelSize, fit);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return png(bytes, pixelSize, fit);
    // The service sends no other format, and the readers Qt has for the others, GIF and BMP among them, take a file
    // cut short for a whole one.
    return {};
}

QImage wholePicture(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    return decodePicture(bytes, pixelSize, fit).image;
}

QImage wholePictureFile(const QString& path, QSize pixelSize, PictureFit fit)
{
    const std::optional<QByteArray> bytes = readFile(path);
    return bytes ? wholePicture(*bytes, pixelSize, fit) : QImage();
}

void stopDecodingPictures()
{
    DecodeBudget::shared().close();
}

bool pictureDecodingStopped()
{
    return DecodeBudget::shared().closed();
}

} // namespace zv
