#include "devservice/art/Gallery.h"

#include <QBuffer>

#include <future>

namespace devservice {
namespace {

constexpr qsizetype kCacheBytes = 32 << 20;
constexpr unsigned kMaxPainters = 4;
constexpr int kJpegQuality = 91;

QByteArray encoded(const QImage& image)
{
    QBuffer file;
    image.save(&file, "JPEG", kJpegQuality);
    return file.data();
}

} // namespace

Gallery::Gallery() : painted_(kCacheBytes), painters_(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxPainters))
{}

QByteArray Gallery::jpeg(const QString& name, const Design& design, QSize size)
{
    std::unique_lock lock(mutex_);
    if (const QByteArray* known = painted_.object(name))
        return *known;
    lock.unlock();

    const auto task = std::make_shared<std::packaged_task<QByteArray()>>([&] { return encoded(paint(design, size)); });
    std::future<QByteArray> result = task->get_future();
    painters_.start([task] { (*task)(); });
    const QByteArray file = result.get();

    lock.lock();
    painted_.insert(name, new QByteArray(file), file.size());
    return file;
}

} // namespace devservice
