#pragma once

#include "devservice/art/Design.h"

#include "platform/WorkerPool.h"

#include <QCache>

#include <mutex>

namespace devservice {

/// Paints pictures on demand and remembers the latest ones. Safe on any thread.
class Gallery {
public:
    Gallery();

    /// The picture as a JPEG file. `name` must stand for this design in this size and no other.
    [[nodiscard]] QByteArray jpeg(const QString& name, const Design& design, QSize size);

private:
    std::mutex mutex_;
    QCache<QString, QByteArray> painted_;
    /// A few lasting threads, because every thread that letters a picture loads the fonts for itself.
    zv::WorkerPool painters_;
};

} // namespace devservice
