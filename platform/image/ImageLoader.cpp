#include "platform/image/ImageLoader.h"

#include "platform/http/Fetch.h"
#include "platform/image/LargestPicture.h"
#include "platform/image/WholePicture.h"

namespace zv {
namespace {

constexpr int kMostTransfers = 6;
constexpr int kDownloadsBetweenTrims = 200;
/// Far more than the pages of a session show, so that a hostile service cannot make the list grow without end.
constexpr qsizetype kMostRefusedAddresses = 4096;

QString memoryKey(const QString& address, QSize pixelSize)
{
    return QString::number(pixelSize.width()) + u'x' + QString::number(pixelSize.height()) + u' ' + address;
}

/// What the picture holds: its pixels, and the text that a PNG may carry, which may be far larger.
qsizetype memoryOf(const QImage& image)
{
    qsizetype bytes = image.sizeInBytes();
    for (const QString& key : image.textKeys())
        bytes += (key.size() + image.text(key).size()) * qsizetype(sizeof(QChar));
    return bytes;
}

} // namespace

void ImageLoader::load(const QString& address, QSize pixelSize, Callback<QImage> done, Keeping keeping)
{
    if (const QImage image = cached(address, pixelSize); !image.isNull() || address.isEmpty())
        return done(image);
    if (refused_.contains(address))
        return done(QImage());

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
    decodeInBackground([=] { done(wholePictureFile(path, pixelSize, fit)); });
}

void ImageLoader::loadStoredFile(const QString& path, QSize pixelSize, Callback<QImage> done)
{
    decodeInBackground([=] { done(storedPicture(path, pixelSize)); });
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
                         if (reply.ok())
                             decode(address, reply.body, Origin::Network);
                         else
                             fail(address);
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
            const QImage image = wholePicture(bytes, pixelSize);
            if (stores && !image.isNull())
                disk.write(address, bytes);
            else if (origin == Origin::Disk && image.isNull() && !pictureDecodingStopped())
                disk.remove(address);
            return image;
        };
        decodeInBackground(this, work, [=, this](const QImage& image) { deliver(address, waiter, image, origin); });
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
    if (image.isNull())
        refuse(address);
    else if (waiter.keeping == Keeping::InMemory)
        memory_.insert(memoryKey(address, waiter.pixelSize), new QImage(image), memoryOf(image));
    waiter.done.callNow(image);
}

void ImageLoader::fail(const QString& address)
{
    for (const Waiter& waiter : waiters_.take(address))
        waiter.done.callNow(QImage());
}

void ImageLoader::refuse(const QString& address)
{
    if (refused_.size() >= kMostRefusedAddresses)
        refused_.clear();
    refused_.insert(address);
}

} // namespace zv
