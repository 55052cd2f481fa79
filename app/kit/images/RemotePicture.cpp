/*
 * Remembers where a picture comes from and loads it only when it is painted, since the size is
 * known only then. The setters go through `reset`, which clears the state and emits `changed`; the
 * next `paint` calls `prepare`, which scales a given image, takes a cached one or starts a load
 * that ends in `receive`. Until a pixmap is there, `paint` draws the placeholder.
 */
#include "app/kit/images/RemotePicture.h"

#include "app/kit/Icons.h"
#include "app/kit/theme/Painting.h"
#include "platform/image/ImageLoader.h"

#include <QPainter>

namespace zv {

void RemotePicture::setUrl(const QString& url, const QString& placeholder)
{
    // A cell is filled again at every reload; its picture must not blink.
    if (url.isEmpty() || url != source_ || origin_ != Origin::Address || placeholder != placeholder_ || hasFailed_)
        reset(url, Origin::Address, placeholder);
}

void RemotePicture::setFile(const QString& path, const QString& placeholder)
{
    showFile(path, Origin::File, placeholder);
}

void RemotePicture::setStoredFile(const QString& path, const QString& placeholder)
{
    showFile(path, Origin::StoredFile, placeholder);
}

void RemotePicture::showFile(const QString& path, Origin origin, const QString& placeholder)
{
    // Reading takes a moment, through which the last picture looks calmer than a flash of the placeholder.
    const QPixmap shown = path.isEmpty() ? QPixmap() : pixmap_;
    // `reset` clears the pixmap, so the old one is copied before it and put back after it.
    reset(path, origin, placeholder);
    pixmap_ = shown;
}

void RemotePicture::setImage(const QImage& image, const QString& placeholder)
{
    reset({}, Origin::Address, placeholder);
    image_ = image;
}

void RemotePicture::reset(const QString& source, Origin origin, const QString& placeholder)
{
    source_ = source;
    origin_ = origin;
    placeholder_ = placeholder;
    hasFailed_ = false;
    image_ = {};
    pixmap_ = {};
    preparedSize_ = {};
    // Destroying the request object drops the answer of a load still running for the earlier
    // source.
    request_.reset();
    Q_EMIT changed();
}

void RemotePicture::prepare(QSize pixelSize)
{
    // Prepared at 200 × 100, a call for 150 × 100 returns here; one for 150 × 120 expands to 200 ×
    // 120, differs, and loads again.
    if (hasFailed_ || pixelSize.isEmpty() || preparedSize_.expandedTo(pixelSize) == preparedSize_)
        return;
    preparedSize_ = pixelSize;
    if (!image_.isNull())
        pixmap_ =
            QPixmap::fromImage(image_.scaled(pixelSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    if (source_.isEmpty())
        return;

    request_ = std::make_unique<QObject>();
    const Callback<QImage> done(request_.get(), [this](const QImage& image) { receive(image); });
    if (origin_ == Origin::StoredFile)
        return ImageLoader::loadStoredFile(source_, pixelSize, done);
    if (origin_ == Origin::File)
        return ImageLoader::loadFile(source_, pixelSize, done);
    ImageLoader& loader = ImageLoader::sharedImageLoader();
    // A cached picture needs no `changed`: `paint` draws the pixmap right after this call.
    if (const QImage image = loader.cached(source_, pixelSize); !image.isNull())
        pixmap_ = QPixmap::fromImage(image);
    else
        loader.load(source_, pixelSize, done);
}

void RemotePicture::receive(const QImage& image)
{
    pixmap_ = QPixmap::fromImage(image);
    // A null image also clears the pixmap kept by `showFile`, so the placeholder appears. The flag
    // keeps later paints from asking again until `reset`.
    hasFailed_ = image.isNull();
    Q_EMIT changed();
    if (hasFailed_)
        Q_EMIT failed();
}

void RemotePicture::paint(QPainter& painter, const QRectF& rect, qreal cornerRadius)
{
    prepare((rect.size() * painter.device()->devicePixelRatio()).toSize());
    if (!pixmap_.isNull())
        return paintCover(painter, rect, pixmap_, cornerRadius);
    if (placeholder_.isEmpty())
        return;
    // At the prepared size, so that a banner which grows frame by frame is not rendered for each.
    const QSize size = imageSize(placeholder_).scaled(preparedSize_, Qt::KeepAspectRatioByExpanding);
    paintCover(painter, rect, imageNamed(placeholder_).pixmap(size, 1.0), cornerRadius);
}

} // namespace zv
