#include "platform/image/ImageLoader.h"

#include "platform/Files.h"
#include "platform/http/Fetch.h"

#include <QBuffer>
#include <QImageReader>

namespace zv {
namespace {

constexpr int kMostTransfers = 6;
/// A cover, banner or portrait of a few thousand pixels a side; the bytes are held until they are decoded.
constexpr qint64 kLargestPicture = qint64(8) << 20;
constexpr int kDownloadsBetweenTrims = 200;

QString memoryKey(const QString& address, QSize pixelSize)
{
    return QString::number(pixelSize.width()) + u'x' + QString::number(pixelSize.height()) + u' ' + address;
}

/// The decoder fills what is missing of a JPEG with grey and calls it a success, so the stream is checked first: every
/// marker inside the compressed data must be one that can stand there, and the end marker must come.
bool isWholeJpeg(const QByteArray& bytes)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); };
    qsizetype at = 2; // after the start marker
    bool inScan = false;
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF) {
            if (!inScan)
                return false;
            ++at;
            continue;
        }
        const unsigned char marker = byte(at + 1);
        const bool stuffedOrRestart = marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7);
        if (marker == 0xFF || (inScan && stuffedOrRestart)) {
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return inScan; // what follows the end is no part of the picture
        // Any other marker begins a segment that says its own length: tables, comments, the next scan.
        const bool isSegment = marker >= 0xC0 && marker != 0xC8 && (marker < 0xD0 || marker >= 0xDA);
        if (!isSegment || at + 3 >= bytes.size())
            return false;
        at += 2 + (qsizetype(byte(at + 2)) << 8 | byte(at + 3));
        inScan = marker == 0xDA;
    }
    return false;
}

/// The smallest size that the JPEG decoder makes by itself, dividing both sides by 2, 4 or 8, that still covers; any
/// other size would have the reader scale the picture afterwards.
QSize decoderShrunk(QImageReader& reader, QSize full, QSize covering)
{
    constexpr int kLargestDivisor = 8;
    QSize shrunk = full;
    if (reader.format() != "jpeg")
        return shrunk;
    for (int divisor = 2; divisor <= kLargestDivisor; divisor *= 2) {
        const QSize next((full.width() + divisor - 1) / divisor, (full.height() + divisor - 1) / divisor);
        if (next.width() < covering.width() || next.height() < covering.height())
            break;
        shrunk = next;
    }
    return shrunk;
}

/// The format that the first bytes announce, if it is one of those the service sends.
QByteArray announcedFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("GIF8"))
        return "gif";
    return {};
}

QImage decoded(QByteArray bytes, QSize pixelSize, ImageLoader::Fit fit)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Told the format, the reader opens that one decoder (none for PNG, which is built in); left to find it, it loads
    // every image plugin there is to ask each whether it knows the bytes, as it still does for any other bytes.
    if (const QByteArray format = announcedFormat(bytes); !format.isEmpty()) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    // Far above any picture that is shown, and far below what a forged size would make it allocate.
    constexpr int kLargestDecodedMegabytes = 64;
    reader.setAllocationLimit(kLargestDecodedMegabytes);
    const QSize full = reader.size();
    const QSize covering = full.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
    if (!pixelSize.isEmpty() && !covering.isEmpty() && covering.width() < full.width()) {
        if (const QSize shrunk = fit == ImageLoader::Fit::Covering ? covering : decoderShrunk(reader, full, covering);
            shrunk != full)
            reader.setScaledSize(shrunk);
    }
    // A picture that is not whole shows as its placeholder, not as its top half over grey.
    QImage image;
    if (!reader.read(&image) || (bytes.startsWith("\xFF\xD8") && !isWholeJpeg(bytes)))
        return {};
    // The two formats that are painted without conversion.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

void ImageLoader::load(const QString& address, QSize pixelSize, Callback<QImage> done, Keeping keeping)
{
    if (const QImage image = cached(address, pixelSize); !image.isNull() || address.isEmpty())
        return done(image);

    auto& waiters = waiters_[address];
    waiters.push_back({pixelSize, std::move(done), keeping});
    if (waiters.size() > 1)
        return;
    runInBackground(
        this, [disk = disk_, address] { return disk.read(address); },
        [this, address](const std::optional<QByteArray>& bytes) {
            if (bytes)
                decode(address, *bytes, Origin::Disk);
            else
                enqueueDownload(address);
        });
}

void ImageLoader::loadFile(const QString& path, QSize pixelSize, Callback<QImage> done, Fit fit)
{
    runInBackground([=] { done(decoded(readFile(path).value_or(QByteArray()), pixelSize, fit)); });
}

void ImageLoader::setDiskLimit(qint64 bytes)
{
    if (std::exchange(diskLimit_, bytes) > bytes)
        runInBackground([disk = disk_, bytes] { disk.trim(bytes); });
}

QImage ImageLoader::cached(const QString& address, QSize pixelSize)
{
    const QImage* image = memory_.object(memoryKey(address, pixelSize));
    return image ? *image : QImage();
}

void ImageLoader::enqueueDownload(const QString& address)
{
    queue_.append(address);
    downloadNext();
}

void ImageLoader::downloadNext()
{
    while (transfers_ < kMostTransfers && !queue_.isEmpty()) {
        const QString address = queue_.takeFirst();
        // A fast scroll asks for hundreds of covers that have left the screen by now.
        if (std::ranges::none_of(waiters_[address], [](const Waiter& waiter) { return bool(waiter.done); })) {
            waiters_.remove(address);
            continue;
        }
        if (downloads_++ % kDownloadsBetweenTrims == 0)
            runInBackground([disk = disk_, limit = diskLimit_] { disk.trim(limit); });
        ++transfers_;
        http::fetch({.url = addressRule_ ? addressRule_(address) : address, .largestBody = kLargestPicture},
                    {this, [this, address](const http::Reply& reply) {
                         --transfers_;
                         decode(address, reply.ok() ? reply.body : QByteArray(), Origin::Network);
                         downloadNext();
                     }});
    }
}

void ImageLoader::decode(const QString& address, const QByteArray& bytes, Origin origin)
{
    bool isFirst = true;
    for (const Waiter& waiter : waiters_.take(address)) {
        const bool stores = std::exchange(isFirst, false) && origin == Origin::Network;
        if (!waiter.done && !stores)
            continue;
        const auto work = [=, disk = disk_, pixelSize = waiter.pixelSize] {
            const QImage image = decoded(bytes, pixelSize, Fit::Covering);
            if (stores && !image.isNull())
                disk.write(address, bytes);
            else if (origin == Origin::Disk && image.isNull())
                disk.remove(address);
            return image;
        };
        runInBackground(this, work, [=, this](const QImage& image) { deliver(address, waiter, image, origin); });
    }
}

void ImageLoader::deliver(const QString& address, const Waiter& waiter, const QImage& image, Origin origin)
{
    if (image.isNull() && origin == Origin::Disk) {
        auto& waiters = waiters_[address];
        waiters.push_back(waiter);
        if (waiters.size() == 1)
            enqueueDownload(address);
        return;
    }
    if (!image.isNull() && waiter.keeping == Keeping::InMemory)
        memory_.insert(memoryKey(address, waiter.pixelSize), new QImage(image), image.sizeInBytes());
    waiter.done.callNow(image);
}

} // namespace zv
