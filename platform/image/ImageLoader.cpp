#include "platform/image/ImageLoader.h"

#include "platform/http/Fetch.h"
#include "platform/image/DecodeBudget.h"
#include "platform/image/LargestPicture.h"

namespace zv {
namespace {

constexpr int kMostTransfers = 4;
constexpr int kDownloadsBetweenTrims = 200;
/// Far more than the pages of a session show, so that a hostile service cannot make the list grow without end.
constexpr qsizetype kMostRefusedAddresses = 4096;
/// The bytes held for decoding: replies and disk copies that have come and wait for their decode or are in it, and
/// those on their way, each counted as the largest picture until it comes. Every transfer may run when nothing waits;
/// when the decodes are slow, the rest wait as addresses (see DecodeBudget::shared).
constexpr qint64 kMostHeldForDecoding = kMostTransfers * kLargestPicture;
/// All that pictures hold, as DecodeBudget::shared() sums it up: under 300 MB with the idle client when all is full.
constexpr qint64 kMostHeldByPictures = qint64(192) << 20;
static_assert(DecodeBudget::kSharedTotal + kMostHeldForDecoding + ImageLoader::kDefaultMemoryLimit <=
              kMostHeldByPictures);

QString memoryKey(const QString& address, QSize pixelSize)
{
    return QString::number(pixelSize.width()) + u'x' + QString::number(pixelSize.height()) + u' ' + address;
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
    reads_.append(address);
    startNext();
}

void ImageLoader::loadFile(const QString& path, QSize pixelSize, Callback<QImage> done, Fit fit)
{
    decodeInBackground([=] { done(wholePictureFile(path, pixelSize, fit)); });
}

void ImageLoader::loadStoredFile(const QString& path, QSize pixelSize, Callback<QImage> done, Fit fit)
{
    decodeInBackground([=] { done(storedPicture(path, pixelSize, fit)); });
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

bool ImageLoader::hasRoomToFetch() const
{
    return held_ + kLargestPicture <= kMostHeldForDecoding;
}

bool ImageLoader::isAwaited(const QString& address)
{
    // A fast scroll asks for hundreds of covers that have left the screen by now.
    const auto waiters = waiters_.find(address);
    if (waiters != waiters_.end() &&
        std::ranges::any_of(*waiters, [](const Waiter& waiter) { return bool(waiter.done); }))
        return true;
    waiters_.remove(address);
    return false;
}

void ImageLoader::startNext()
{
    while (hasRoomToFetch() && !reads_.isEmpty()) {
        if (const QString address = reads_.takeFirst(); isAwaited(address))
            read(address);
    }
    while (hasRoomToFetch() && transfers_ < kMostTransfers && !queue_.isEmpty()) {
        if (const QString address = queue_.takeFirst(); isAwaited(address))
            download(address);
    }
}

void ImageLoader::read(const QString& address)
{
    held_ += kLargestPicture;
    runInBackground(
        this, [disk = disk_, address] { return disk.read(address); },
        [this, address](const std::optional<IdentifiedFile>& file) {
            held_ -= kLargestPicture;
            if (file)
                decode(address, file->content, file->identity);
            else
                queue_.append(address);
            startNext();
        });
}

void ImageLoader::download(const QString& address)
{
    if (downloads_++ % kDownloadsBetweenTrims == 0)
        runInBackground([disk = disk_, limit = diskLimit_] { disk.trim(limit); });
    ++transfers_;
    held_ += kLargestPicture;
    http::fetch({.url = addressRule_ ? addressRule_(address) : address, .largestBody = kLargestPicture},
                {this, [this, address](const http::Reply& reply) {
                     --transfers_;
                     held_ -= kLargestPicture;
                     if (reply.ok())
                         decode(address, reply.body, std::nullopt);
                     else
                         fail(address);
                     startNext();
                 }});
}

void ImageLoader::decode(const QString& address, const QByteArray& bytes, const std::optional<FileIdentity>& file)
{
    std::vector<Waiter> waiters = waiters_.take(address);
    const Origin origin = file ? Origin::Disk : Origin::Network;
    std::vector<QSize> sizes;
    for (const Waiter& waiter : waiters) {
        if (waiter.done)
            sizes.push_back(waiter.pixelSize);
    }
    // A reply is judged, and kept when whole, even when nobody waits for it any more.
    if (sizes.empty() && origin == Origin::Network && !waiters.empty())
        sizes.push_back(waiters.front().pixelSize);
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.done; });
    if (sizes.empty())
        return;
    held_ += bytes.size();
    const auto judged = [=, this, owner = QPointer<QObject>(this), disk = disk_](DecodedPictures pictures) {
        if (origin == Origin::Network && pictures.fault == PictureFault::None)
            disk.write(address, bytes);
        else if (file && pictures.fault == PictureFault::Refused)
            disk.remove(address, *file);
        else if (file && pictures.fault == PictureFault::OutOfTime)
            disk.setAside(address, *file);
        postToMain(owner, [=, this, held = bytes.size(), pictures = std::move(pictures)] {
            held_ -= held;
            deliver(address, waiters, pictures, origin);
            startNext();
        });
    };
    decodePicturesInBackground(bytes, sizes, PictureFit::Covering, judged);
}

void ImageLoader::deliver(const QString& address, const std::vector<Waiter>& waiters, const DecodedPictures& pictures,
                          Origin origin)
{
    switch (pictures.fault) {
    case PictureFault::None:
        for (std::size_t i = 0; i < waiters.size(); ++i) {
            const QImage& image = pictures.images[i];
            if (waiters[i].keeping == Keeping::InMemory)
                memory_.insert(memoryKey(address, waiters[i].pixelSize), new QImage(image), image.sizeInBytes());
            waiters[i].done.callNow(image);
        }
        return;
    case PictureFault::Refused:
        // A copy on disk that is bad was deleted; the service may still have a good one.
        if (origin == Origin::Disk) {
            auto& waiting = waiters_[address];
            const bool isFirst = waiting.empty();
            waiting.insert(waiting.end(), waiters.begin(), waiters.end());
            if (isFirst)
                queue_.append(address);
            return;
        }
        [[fallthrough]];
    case PictureFault::OutOfTime:
        // Such a picture would cost its bound again at every repaint that asks for it; a copy on disk was set aside,
        // so that it does not cost it again at every start either.
        refuse(address);
        break;
    case PictureFault::Stopped:
        break;
    }
    for (const Waiter& waiter : waiters)
        waiter.done.callNow(QImage());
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
