#pragma once

#include "app/kit/images/RemotePicture.h"

#include <QWidget>

namespace zv {

/// The image view of covers, avatars and plain pictures. What it shows fills it, keeping its proportions.
class CoverImageView : public QWidget {
    Q_OBJECT

public:
    explicit CoverImageView(QWidget* parent = nullptr);

    /// Shows the placeholder (an image name) at once, then the picture from memory, disk or the network. An empty or
    /// failed address leaves the placeholder; the answer for an earlier address is dropped.
    void setImageWithURL(const QString& url, const QString& placeholder);
    /// The same for a local file, read off the main thread.
    void setImageWithFile(const QString& path, const QString& placeholder);
    void setImage(const QImage& image, const QString& placeholder = {});
    /// Shows a named picture of the application, or nothing for an empty name.
    void setImageName(const QString& name);

    void setCornerRadius(qreal radius);
    void setCircular(bool circular);
    /// A 1 px line inside the edge.
    void setBorderColor(const QColor& colour);
    /// A translucent colour over the picture; invalid for none.
    void setVeil(const QColor& colour);

    [[nodiscard]] RemotePicture& picture() { return picture_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] qreal cornerRadius() const;

private:
    RemotePicture picture_;
    qreal cornerRadius_ = 0;
    bool circular_ = false;
    QColor borderColor_;
    QColor veil_;
};

} // namespace zv
