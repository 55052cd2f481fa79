#include "app/kit/sliders/ZVCircleSlider.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QMouseEvent>
#include <QPaintEvent>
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
/// How far from the knob's centre its drawing, and the end of the arc under it, can reach: radius, ring and smoothing.
constexpr qreal kKnobReach = kKnobRadius + kRingWidth;

QRectF around(QPointF centre)
{
    return {centre - QPointF(kKnobReach, kKnobReach), QSizeF(kKnobReach, kKnobReach) * 2};
}

} // namespace

ZVCircleSlider::ZVCircleSlider(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    resize(sizeHint());
}

void ZVCircleSlider::setProgress(double progress)
{
    progress_ = std::isfinite(progress) ? progress : 0;
    // The position comes ten times a second, yet on a song of a few minutes the end of the arc moves about half a
    // pixel in that time: the strokes are drawn anew once a change shows, and repainted only around the knob.
    const int arc = arcPixels();
    const QPointF knob = knobCentre();
    const qreal moved = QLineF(knob, paintedKnob_).length();
    if (arc == paintedArc_ && moved * devicePixelRatio() < 1)
        return;
    const QRectF changed = around(knob).united(around(paintedKnob_));
    const bool isNear = paintedArc_ >= 0 && moved < 2 * kKnobRadius;
    paintedArc_ = arc;
    paintedKnob_ = knob;
    staleStrokes_ = isNear ? staleStrokes_.united(changed.toAlignedRect()) : rect();
    update(staleStrokes_);
}

int ZVCircleSlider::arcPixels() const
{
    return qRound(std::clamp(progress_, 0.0, 1.0) * kFullTurn * radius() * devicePixelRatio());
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

const QPixmap& ZVCircleSlider::turnedDisc()
{
    const QPixmap& face = disc();
    if (turnedDisc_ == face.cacheKey() && turnedBy_ == layerRotation_)
        return turned_;
    if (turned_.size() != face.size()) {
        turned_ = QPixmap(face.size());
        turned_.setDevicePixelRatio(devicePixelRatio());
    }
    // The disc is clear outside its circle, so that turned it covers the same pixels, whatever the angle: it can
    // replace the last turn's pixels, without clearing and blending, once the corners are clear.
    if (std::exchange(turnedDisc_, face.cacheKey()) != face.cacheKey())
        turned_.fill(Qt::transparent);
    turnedBy_ = layerRotation_;
    QPainter painter(&turned_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF all(QPointF(), turned_.deviceIndependentSize());
    paintInBands(painter, all.toAlignedRect(), [&] {
        painter.translate(all.center());
        painter.rotate(qRadiansToDegrees(layerRotation_));
        painter.drawPixmap(all.translated(-all.center()), face, face.rect());
    });
    return turned_;
}

QRectF ZVCircleSlider::ringRect() const
{
    return {centre() - QPointF(radius(), radius()), QSizeF(radius(), radius()) * 2};
}

const QPixmap& ZVCircleSlider::circles()
{
    if (circles_.size() == size() * devicePixelRatio())
        return circles_;
    circles_ = QPixmap(size() * devicePixelRatio());
    circles_.setDevicePixelRatio(devicePixelRatio());
    circles_.fill(Qt::transparent);
    QPainter painter(&circles_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::withAlpha(theme::kOnDark, kPictureOpacity), kPictureBorder));
    painter.drawEllipse(pictureRect().adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kRingColour, kRingWidth));
    painter.drawEllipse(ringRect());
    return circles_;
}

const QPixmap& ZVCircleSlider::strokes()
{
    constexpr int kArcTurn = 360 * 16;
    const QPixmap& background = circles();
    if (strokes_.size() != background.size()) {
        strokes_ = QPixmap(background.size());
        strokes_.setDevicePixelRatio(background.devicePixelRatio());
        strokes_.fill(Qt::transparent); // which gives it the alpha channel that the copy below keeps
        staleStrokes_ = rect();
    }
    if (staleStrokes_.isEmpty())
        return strokes_;
    // The circles never change, so only the arc and the knob are drawn for a new position, into the same pixels and
    // only where they moved: a new picture of this size at every step would cost more in fresh memory than all the
    // drawing.
    const QRect stale = std::exchange(staleStrokes_, {});
    // A small change lies at the end of the arc, where the arc's last stretch, reaching well beyond the change, draws
    // the same pixels as the whole arc at a fraction of the cost of laying out its outline.
    const int arcEnd = qRound(std::clamp(progress_, 0.0, 1.0) * kArcTurn);
    const qreal reach = 2.0 * (stale.width() + stale.height() + kRingWidth);
    const int arcStart = stale == rect() ? 0 : std::max(0, arcEnd - qCeil(reach / (kFullTurn * radius()) * kArcTurn));
    QPainter painter(&strokes_);
    paintInBands(painter, stale, [&] {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, background);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme::kAccent, kRingWidth, Qt::SolidLine, Qt::RoundCap));
        if (arcEnd > 0)
            painter.drawArc(ringRect(), kArcTurn / 4 - arcStart, arcStart - arcEnd);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::kOnDark);
        painter.drawEllipse(knobCentre(), kKnobRadius, kKnobRadius);
    });
    return strokes_;
}

void ZVCircleSlider::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A frame of the page around it need not turn the picture again.
    const QPixmap& face = turnedDisc();
    const QPixmap& lines = strokes();
    paintInBands(painter, event->rect(), [&] {
        painter.drawPixmap(pictureRect().topLeft(), face);
        painter.drawPixmap(0, 0, lines);
    });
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
