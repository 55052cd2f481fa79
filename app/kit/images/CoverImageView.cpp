/*
 * Shows a picture with rounded or circular corners, under an optional veil and border. Each
 * source, whether address, file, image or name, goes to `picture_`, whose change signal brings the
 * repaint; the setters for the look ask for one themselves.
 */
#include "app/kit/images/CoverImageView.h"

#include "app/kit/Icons.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

namespace zv {

CoverImageView::CoverImageView(QWidget* parent) : QWidget(parent)
{
    connect(&picture_, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
}

void CoverImageView::setImageWithURL(const QString& url, const QString& placeholder)
{
    picture_.setUrl(url, placeholder);
}

void CoverImageView::setImageWithFile(const QString& path, const QString& placeholder)
{
    picture_.setFile(path, placeholder);
}

void CoverImageView::setImage(const QImage& image, const QString& placeholder)
{
    picture_.setImage(image, placeholder);
}

void CoverImageView::setImageName(const QString& name)
{
    // The name serves as the placeholder of a null image. `sizeHint` is taken from that
    // placeholder, so layouts have to be told that it changed.
    picture_.setImage({}, name);
    updateGeometry();
}

void CoverImageView::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

void CoverImageView::setCircular(bool circular)
{
    circular_ = circular;
    update();
}

void CoverImageView::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

void CoverImageView::setVeil(const QColor& colour)
{
    veil_ = colour;
    update();
}

qreal CoverImageView::cornerRadius() const
{
    // Half the shorter side, so 60 by 40 gives 20; the radius that was set is kept for when
    // `circular_` is turned off.
    return circular_ ? std::min(width(), height()) / 2.0 : cornerRadius_;
}

QSize CoverImageView::sizeHint() const
{
    return imageSize(picture_.placeholder());
}

void CoverImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.paint(painter, rect(), cornerRadius());
    // The veil and the border appear only once they have a valid colour, and the border comes last
    // so that the veil does not tint it.
    if (veil_.isValid())
        paintRoundedBox(painter, rect(), cornerRadius(), veil_);
    if (borderColor_.isValid())
        paintRoundedBox(painter, rect(), cornerRadius(), {}, borderColor_);
}

} // namespace zv
