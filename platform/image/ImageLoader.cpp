#include "platform/image/ImageLoader.h"

#include "platform/http/Fetch.h"
#include "platform/image/LargestPicture.h"
#include "platform/image/WholePicture.h"

namespace zv {
namespace {

constexpr int kMostTransfers = 6;
constexpr int kDownloadsBetweenTrims = 200;

QString memoryKey(const QString& address, QSize pixelSize)
{
    return QString::number(pixelSize.width()) + u'x' + QString::number(pixelSize.height()) + u' ' + address;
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
    runInBackground([=] { done(wholePictureFile(path, pixelSize, fit)); });
}

void ImageLoader::loadStoredFile(const QString& path, QSize pixelSize, Callback<QImage> done)
{
    runInBackground([=] { done(storedPicture(path, pixelSize)); });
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
            const QImage image = wholePicture(bytes, pixelSize);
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
