#include "platform/image/WholePicture.h"

#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/image/DecodeBudget.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"

#include <algorithm>
#include <memory>

namespace zv {
namespace {

/// Far above any picture that is shown, and far below what a forged size would make it allocate.
constexpr int kLargestDecodedMegabytes = 64;
constexpr int kLargestJpegDivisor = 8;
/// The most processor time that one decode may spend. The largest real pictures, a 4000 x 3000 progressive photo or a
/// PNG near the limit above, take under a third of a second here; one that takes longer is built to, and it holds a
/// thread of the pool meanwhile.
constexpr auto kLongestDecode = std::chrono::seconds(2);
/// What the JPEG library may take besides a picture's coefficients, for its rows and tables: its decoder lets it have
/// no more.
constexpr qint64 kJpegLibraryRoom = qint64(8) << 20;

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

std::atomic<std::chrono::nanoseconds::rep> longestDecode{0};

DecodeBounds bounds()
{
    const std::chrono::nanoseconds set(longestDecode.load(std::memory_order_relaxed));
    return DecodeBounds::fromNow(set.count() > 0 ? set : kLongestDecode, &DecodeBudget::shared().closed());
}

enum class Format { Jpeg, Png };

/// What a decode of some bytes takes and gives, as their header tells.
struct Plan {
    Format format = Format::Png;
    /// Of the JPEG decoder, which shrinks the picture while it decodes.
    int divisor = 1;
    /// What the decoder takes besides the pixels, and the size that it gives.
    qint64 working = 0;
    /// What the decoder's library may take besides, at most.
    qint64 room = 0;
    QSize decoded;
    /// For each size asked, the size given.
    std::vector<QSize> shown;

    [[nodiscard]] bool fits() const { return !decoded.isEmpty() && fitsInMemory(decoded); }

    /// The decoder's working memory, its pixels, and each size scaled from them.
    [[nodiscard]] qint64 share() const
    {
        qint64 bytes = working + room + pixelBytes(decoded);
        std::vector<QSize> scaled;
        for (const QSize size : shown) {
            if (size != decoded && std::ranges::find(scaled, size) == scaled.end()) {
                scaled.push_back(size);
                bytes += pixelBytes(size);
            }
        }
        return bytes;
    }

    /// What the decode of `bytes` holds but for the room that the library seldom takes, which is also in proportion
    /// to the work that its decoder may do: the smallest goes first.
    [[nodiscard]] qint64 holds(const QByteArray& bytes) const { return share() - room + bytes.size(); }
};

/// The least size that covers each of `sizes`.
QSize coveringAll(const std::vector<QSize>& sizes)
{
    QSize all(0, 0);
    for (const QSize size : sizes)
        all = all.expandedTo(size);
    return all;
}

Plan jpegPlan(const QByteArray& bytes, const std::vector<QSize>& pixelSizes, PictureFit fit)
{
    const JpegDecoder decoder(bytes);
    std::vector<QSize> wanted;
    for (const QSize size : pixelSizes)
        wanted.push_back(covering(decoder.size(), size));
    const QSize largest = coveringAll(wanted);
    // The largest of the decoder's own divisors after which the picture still covers; any other size is scaled after.
    int divisor = 1;
    while (divisor < kLargestJpegDivisor &&
           decoder.shrunk(divisor * 2).expandedTo(largest) == decoder.shrunk(divisor * 2))
        divisor *= 2;
    Plan plan{Format::Jpeg, divisor, decoder.workingBytes(), kJpegLibraryRoom, decoder.shrunk(divisor), {}};
    plan.shown = fit == PictureFit::Covering ? std::move(wanted) : std::vector(pixelSizes.size(), plan.decoded);
    return plan;
}

/// libpng gives up at its first error, which is a chunk whose checksum fails, data that ends early or a compressed
/// stream that does not inflate.
Plan pngPlan(const QByteArray& bytes, const std::vector<QSize>& pixelSizes, PictureFit fit)
{
    const PngDecoder decoder(bytes);
    Plan plan{Format::Png, 1, decoder.workingBytes(), 0, decoder.size(), {}};
    for (const QSize size : pixelSizes)
        plan.shown.push_back(fit == PictureFit::Covering ? covering(plan.decoded, size) : plan.decoded);
    return plan;
}

/// Nothing when the bytes are of no format that is read. The service sends no other, and the readers Qt has for the
/// others, GIF and BMP among them, take a file cut short for a whole one.
std::optional<Plan> planOf(const QByteArray& bytes, const std::vector<QSize>& pixelSizes, PictureFit fit)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return jpegPlan(bytes, pixelSizes, fit);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return pngPlan(bytes, pixelSizes, fit);
    return std::nullopt;
}

/// The decode that the plan tells of, with its share of memory held.
DecodedPictures decodeWith(const QByteArray& bytes, const Plan& plan)
{
    DecodedPicture decoded = plan.format == Format::Jpeg ? JpegDecoder(bytes).decode(plan.divisor, bounds())
                                                         : PngDecoder(bytes).decode(bounds());
    if (decoded.image.isNull())
        return {{}, decoded.fault};
    QImage image = std::move(decoded.image);
    // In place, and before it is scaled, which would otherwise make a premultiplied copy of a transparent picture
    // first: a large picture is never held twice.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image = std::move(image).convertToFormat(format);
    DecodedPictures pictures{{}, PictureFault::None};
    for (const QSize size : plan.shown) {
        const auto same =
            std::ranges::find_if(pictures.images, [size](const QImage& made) { return made.size() == size; });
        pictures.images.push_back(same != pictures.images.end() ? *same
                                  : image.size() == size
                                      ? image
                                      : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (pictures.images.back().isNull())
            return {};
    }
    return pictures;
}

/// Why no share was given.
DecodedPictures unreserved()
{
    return {{}, DecodeBudget::shared().closed() ? PictureFault::Stopped : PictureFault::Refused};
}

/// A decode that waits for its turn and room, and what it answers.
struct Waiting {
    QByteArray bytes;
    Plan plan;
    std::function<void(DecodedPictures)> done;
    UnfinishedJob counted = unfinishedJob();
};

/// Starts the decode on the picture pool in its turn. It takes its share only there, so that no memory is held by a
/// decode that waits for a thread.
void decodeInTurn(const std::shared_ptr<const Waiting>& waiting)
{
    DecodeBudget::shared().whenRoom(
        waiting->plan.share(), waiting->plan.holds(waiting->bytes), [waiting](std::optional<DecodeBudget::Turn> turn) {
            if (!turn)
                return waiting->done(unreserved());
            decodeInBackground([waiting, turn = std::make_shared<DecodeBudget::Turn>(std::move(*turn))]() mutable {
                std::optional<DecodeBudget::Share> held = turn->share();
                if (!held) {
                    // Another decode took the room meanwhile.
                    turn.reset();
                    return decodeInTurn(waiting);
                }
                DecodedPictures pictures = decodeWith(waiting->bytes, waiting->plan);
                held.reset();
                turn.reset();
                waiting->done(std::move(pictures));
            });
        });
}

} // namespace

DecodedPicture decodePicture(const QByteArray& bytes, QSize pixelSize, PictureFit fit)
{
    DecodeBudget& budget = DecodeBudget::shared();
    if (budget.closed())
        return {QImage(), PictureFault::Stopped};
    const std::optional<Plan> plan = planOf(bytes, {pixelSize}, fit);
    if (!plan || !plan->fits())
        return {};
    const std::optional<DecodeBudget::Share> share = budget.reserve(plan->share());
    DecodedPictures pictures = share ? decodeWith(bytes, *plan) : unreserved();
    return {pictures.images.empty() ? QImage() : std::move(pictures.images.front()), pictures.fault};
}

void decodePicturesInBackground(const QByteArray& bytes, const std::vector<QSize>& pixelSizes, PictureFit fit,
                                std::function<void(DecodedPictures)> done)
{
    // Its header is read on the general pool: on the picture pool it would wait behind the decodes that run.
    runInBackground([=, done = std::move(done)] {
        if (DecodeBudget::shared().closed())
            return done({{}, PictureFault::Stopped});
        std::optional<Plan> plan = planOf(bytes, pixelSizes, fit);
        if (!plan || !plan->fits())
            return done({});
        decodeInTurn(std::make_shared<const Waiting>(Waiting{bytes, std::move(*plan), done}));
    });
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

void setLongestPictureDecode(std::chrono::nanoseconds processorTime)
{
    longestDecode = processorTime.count();
}

} // namespace zv
