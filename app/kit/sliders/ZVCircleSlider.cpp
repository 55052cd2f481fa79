#include "app/kit/sliders/ZVCircleSlider.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <numbers>

using namespace zv;

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kSide = 350;
constexpr int kRingInset = 10;
constexpr int kRingWidth = 3;
constexpr int kKnobRadius = 5;
constexpr int kPictureSide = 300;
constexpr int kPictureBorder = 2;
constexpr qreal kPictureOpacity = 0.7;
constexpr double kRotationStep = 0.001;
constexpr QColor kRingColour{255, 255, 255, 51};

} // namespace

ZVCircleSlider::ZVCircleSlider(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    resize(sizeHint());
}

void ZVCircleSlider::setProgress(double progress)
{
    progress_ = std::isfinite(progress) ? progress : 0;
    strokes_ = {};
    update();
}

void ZVCircleSlider::updateImagelayerContent(const QImage& image)
{
    picture_ = image;
    disc_ = {};
    update();
}

void ZVCircleSlider::updateImageLayerRotation()
{
    layerRotation_ += kRotationStep;
    update(pictureRect().toAlignedRect());
}

void ZVCircleSlider::setFrame(const QRect& frame)
{
    const int x = parentWidget() ? (parentWidget()->width() - frame.width()) / 2 : frame.x();
    setGeometry(x, frame.y(), frame.width(), frame.height());
}

qreal ZVCircleSlider::radius() const
{
    return height() / 2.0 - kRingInset;
}

QRectF ZVCircleSlider::pictureRect() const
{
    const qreal half = std::min(kPictureSide / 2.0, radius() - kKnobRadius);
    return {centre() - QPointF(half, half), QSizeF(half, half) * 2};
}

QPointF ZVCircleSlider::knobCentre() const
{
    const double angle = progress_ * kFullTurn;
    return centre() + QPointF(std::sin(angle), -std::cos(angle)) * radius();
}

bool ZVCircleSlider::isOnRing(QPointF point) const
{
    return std::abs(QLineF(centre(), point).length() - radius()) <= kKnobRadius;
}

QSize ZVCircleSlider::sizeHint() const
{
    return {kSide, kSide};
}

const QPixmap& ZVCircleSlider::disc()
{
    const QSize pixels = (pictureRect().size() * devicePixelRatio()).toSize();
    if (disc_.size() == pixels || pixels.isEmpty())
        return disc_;
    const QImage source = picture_.isNull()
                              ? renderImage("album_normal", pixels)
                              : picture_.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    disc_ = QPixmap(pixels);
    disc_.fill(Qt::transparent);
    QPainter painter(&disc_);
    painter.setOpacity(kPictureOpacity);
    // The border, painted upright, hides the edge that turning would make ragged.
    const qreal inset = devicePixelRatio();
    paintCover(painter, QRectF(disc_.rect()).adjusted(inset, inset, -inset, -inset), QPixmap::fromImage(source),
               pixels.width() / 2.0);
    return disc_;
}

const QPixmap& ZVCircleSlider::strokes()
{
    constexpr int kArcTurn = 360 * 16;
    if (strokes_.size() == size() * devicePixelRatio())
        return strokes_;
    strokes_ = QPixmap(size() * devicePixelRatio());
    strokes_.setDevicePixelRatio(devicePixelRatio());
    strokes_.fill(Qt::transparent);

    const QRectF ring(centre() - QPointF(radius(), radius()), QSizeF(radius(), radius()) * 2);
    QPainter painter(&strokes_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::withAlpha(theme::kOnDark, kPictureOpacity), kPictureBorder));
    painter.drawEllipse(pictureRect().adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kRingColour, kRingWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(theme::kAccent, kRingWidth, Qt::SolidLine, Qt::RoundCap));
    if (progress_ > 0)
        painter.drawArc(ring, kArcTurn / 4, -qRound(std::min(progress_, 1.0) * kArcTurn));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::kOnDark);
    painter.drawEllipse(knobCentre(), kKnobRadius, kKnobRadius);
    return strokes_;
}

void ZVCircleSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre());
    painter.rotate(qRadiansToDegrees(layerRotation_));
    const QPixmap& face = disc();
    painter.drawPixmap(pictureRect().translated(-centre()), face, face.rect());
    painter.resetTransform();
    painter.drawPixmap(0, 0, strokes());
}

void ZVCircleSlider::updateWithEvent(const QMouseEvent& event)
{
    const QPointF offset = event.position() - centre();
    if (offset.isNull()) // the centre has no angle
        return;
    const double turn = std::atan2(offset.x(), -offset.y()) / kFullTurn;
    setProgress(turn < 0 ? turn + 1 : turn);
}

void ZVCircleSlider::hideEvent(QHideEvent*)
{
    // No release will come.
    if (enable_ && mouseDown_)
        Q_EMIT valueChosen(progress_);
    mouseDown_ = false;
}

void ZVCircleSlider::mousePressEvent(QMouseEvent* event)
{
    if (!enable_ || event->button() != Qt::LeftButton || !isOnRing(event->position()))
        return event->ignore();
    mouseDown_ = true;
    mouseMoveEvent(event);
}

void ZVCircleSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (enable_ && (mouseDown_ || isOnRing(event->position())))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    if (!enable_ || !mouseDown_)
        return event->ignore();
    updateWithEvent(*event);
    Q_EMIT circleSliderValueChange();
}

void ZVCircleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    if (enable_ && mouseDown_) {
        updateWithEvent(*event);
        Q_EMIT valueChosen(progress_);
    }
    mouseDown_ = false;
}
