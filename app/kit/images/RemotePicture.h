#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <memory>

class QPainter;

namespace zv {

/// A picture from the service, a file or memory, with a placeholder until it is there: the part of an image view that
/// a view which paints several pictures itself can use too. It loads when first painted, at the size painted.
class RemotePicture : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// An empty or failed address leaves the placeholder, which is an image name.
    void setUrl(const QString& url, const QString& placeholder);
    void setFile(const QString& path, const QString& placeholder);
    /// A file that was stored from the service, which is deleted as it is read when it is not a whole picture, so
    /// that it is fetched again.
    void setStoredFile(const QString& path, const QString& placeholder);
    void setImage(const QImage& image, const QString& placeholder = {});

    [[nodiscard]] QString source() const { return source_; }
    [[nodiscard]] QString placeholder() const { return placeholder_; }
    [[nodiscard]] bool isLoaded() const { return !pixmap_.isNull() || !image_.isNull(); }
    /// Changes whenever what `paint` shows may have changed, for a view that keeps its own copy of it.
    [[nodiscard]] qint64 cacheKey() const { return pixmap_.cacheKey(); }

    /// Makes sure that a picture of at least this many pixels is there or on its way.
    void prepare(QSize pixelSize);

    /// Covers the rectangle with the picture or the placeholder.
    void paint(QPainter& painter, const QRectF& rect, qreal cornerRadius);

Q_SIGNALS:
    /// There is something new to paint.
    void changed();
    void failed();

private:
    enum class Origin { Address, File, StoredFile };

    void reset(const QString& source, Origin origin, const QString& placeholder);
    void showFile(const QString& path, Origin origin, const QString& placeholder);
    void receive(const QImage& image);

    QString source_;
    Origin origin_ = Origin::Address;
    bool hasFailed_ = false;
    QString placeholder_;
    QImage image_;
    QSize preparedSize_;
    QPixmap pixmap_;
    std::unique_ptr<QObject> request_; ///< a load answers only while this lives
};

} // namespace zv
