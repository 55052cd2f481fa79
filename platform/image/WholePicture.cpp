#include "platform/image/WholePicture.h"

#include "platform/Files.h"
#include "platform/image/JpegDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>

namespace zv {
namespace {

std::atomic_bool stopped{false};

/// Far above any picture that is shown, and far below what a forged size would make it allocate.
constexpr int kLargestDecodedMegabytes = 64;
constexpr int kLargestJpegDivisor = 8;

bool fitsInMemory(QSize size)
{
    constexpr qint64 kBytesPerPixel = 4;
    return qint64(size.width()) * size.height() * kBytesPerPixel <= qint64(kLargestDecodedMegabytes) << 20;
}

/// The size of `full` that just covers `pixelSize`, or `full` itself when it is no larger.
QSize covering(QSize full, QSize pixelSize)
{
    const QSize covering = full.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
    return pixelSize.isEmpty() || covering.isEmpty() || covering.width() >= full.width() ? full : covering;
}

QImage finished(const QImage& image, QSize size)
{
    if (image.isNull())
        return {};
    const QImage sized =
        image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sized.convertToFormat(sized.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage jpeg(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    const JpegDecoder decoder(bytes);
    const QSize wanted = covering(decoder.size(), pixelSize);
    // The largest of the decoder's own divisors after which the picture still covers; any other size is scaled after.
    int divisor = 1;
    while (divisor < kLargestJpegDivisor &&
           decoder.shrunk(divisor * 2).expandedTo(wanted) == decoder.shrunk(divisor * 2))
        divisor *= 2;
    if (!fitsInMemory(decoder.shrunk(divisor)))
        return {};
    const QImage image = decoder.decode(divisor);
    return finished(image, fit == PictureFit::Covering ? wanted : image.size());
}

/// Qt reads PNG with libpng and gives up at libpng's first error, which is a chunk whose checksum fails, data that
/// ends early or a compressed stream that does not inflate.
QImage png(QByteArray bytes, QSize pixelSize, PictureFit fit)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kLargestDecodedMegabytes);
    QImage image;
    if (!reader.read(&image))
        return {};
    return finished(image, fit == PictureFit::Covering ? covering(image.size(), pixelSize) : image.size());
}

} // namespace

QImage wholePicture(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    if (stopped.load(std::memory_order_relaxed))
        return {};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return jpeg(bytes, pixelSize, fit);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return png(bytes, pixelSize, fit);
    // The service sends no other format, and the readers Qt has for the others, GIF and BMP among them, take a file
    // cut short for a whole one.
    return {};
}

QImage wholePictureFile(const QString& path, QSize pixelSize, PictureFit fit)
{
    const std::optional<QByteArray> bytes = readFile(path);
    return bytes ? wholePicture(*bytes, pixelSize, fit) : QImage();
}

void stopDecodingPictures()
{
    stopped.store(true, std::memory_order_relaxed);
}

} // namespace zv
