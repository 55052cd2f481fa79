#include "app/shell/player/PictureTransition.h"

#include "app/kit/theme/Painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace zv {
namespace {

/// From the view to the place beyond that edge where a picture is just out of sight.
QPoint beyond(Qt::Edge edge, QSize view)
{
    switch (edge) {
    case Qt::LeftEdge:
        return {-view.width(), 0};
    case Qt::RightEdge:
        return {view.width(), 0};
    case Qt::TopEdge:
        return {0, -view.height()};
    default:
        return {0, view.height()};
    }
}

} // namespace

/// Holds back the window's requests to repaint itself between two frames of a change, and lets one through with each
/// frame: the window's widgets then paint what they changed in the frame that repaints all of them anyway.
class PictureTransition::WindowPacer : public QObject {
public:
    explicit WindowPacer(QWidget& view) : view_(view) {}
    ~WindowPacer() override { letFrameThrough(true); }
    WindowPacer(const WindowPacer&) = delete;
    WindowPacer& operator=(const WindowPacer&) = delete;

    void hold()
    {
        if (window_)
            return;
        window_ = view_.window();
        window_->installEventFilter(this);
    }

    /// After a frame was asked for: its repaint goes ahead, and with `done` so does every one after it.
    void letFrameThrough(bool done)
    {
        if (!window_)
            return;
        QWidget* const window = window_;
        if (done) {
            window->removeEventFilter(this);
            window_ = nullptr;
        } else {
            passNext_ = true;
        }
        // The request held back was the only one: the window asks for no other until it has been repainted.
        if (std::exchange(held_, false))
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::UpdateRequest || std::exchange(passNext_, false))
            return false;
        held_ = true;
        return true;
    }

private:
    QWidget& view_;
    QWidget* window_ = nullptr;
    bool passNext_ = false;
    bool held_ = false;
};

PictureTransition::PictureTransition(QWidget& view, const QColor& background)
    : view_(view), background_(background), progress_(
                                                [this] {
                                                    if (!isRunning())
                                                        previous_ = {};
                                                    view_.update();
                                                    if (pacer_)
                                                        pacer_->letFrameThrough(!isRunning());
                                                },
                                                1)
{
    // A change repaints the whole view and all that lies on it, a window in full screen; at film's rate a fade or a
    // slide of one second looks as smooth as at sixty frames, for less than half the painting.
    constexpr std::chrono::milliseconds kFrameInterval{40};
    progress_.setFrameInterval(kFrameInterval);
}

PictureTransition::~PictureTransition() = default;

void PictureTransition::setPacesWindow(bool paces)
{
    if (paces == (pacer_ != nullptr))
        return;
    if (paces)
        pacer_ = std::make_unique<WindowPacer>(view_);
    else
        pacer_.reset();
}

void PictureTransition::changeTo(QImage picture, Style style)
{
    if (!view_.isVisible())
        return jumpTo(std::move(picture));
    if (pacer_)
        pacer_->hold();
    previous_ = isRunning() ? snapshot() : current_;
    current_ = QPixmap::fromImage(std::move(picture));
    style_ = style;
    progress_.jumpTo(0);
    progress_.moveTo(1, kDuration, style.kind == Kind::Fade ? QEasingCurve::InOutSine : QEasingCurve::InOutCubic);
}

void PictureTransition::jumpTo(QImage picture)
{
    progress_.jumpTo(1);
    if (pacer_)
        pacer_->letFrameThrough(true);
    previous_ = {};
    current_ = QPixmap::fromImage(std::move(picture));
    view_.update();
}

void PictureTransition::retouch(const std::function<void(QPixmap& picture)>& touch)
{
    for (QPixmap* picture : {&previous_, &current_}) {
        if (!picture->isNull())
            touch(*picture);
    }
    view_.update();
}

void PictureTransition::setOverlay(const QPixmap& overlay, QPoint at)
{
    if (overlay.cacheKey() == overlay_.cacheKey() && at == overlayAt_)
        return;
    overlay_ = overlay;
    overlayAt_ = at;
    dressed_ = {};
    view_.update();
}

QRect PictureTransition::overlayRect() const
{
    return overlay_.isNull() ? QRect() : QRect(overlayAt_, overlay_.deviceIndependentSize().toSize());
}

const QPixmap& PictureTransition::dressed(const QPixmap& picture) const
{
    const qint64 key = picture.cacheKey();
    for (const auto& [kept, patch] : dressed_) {
        if (kept == key && !patch.isNull())
            return patch;
    }
    // Of the two kept, one that is of neither picture on show makes room.
    const auto isOnShow = [this](qint64 kept) { return kept == current_.cacheKey() || kept == previous_.cacheKey(); };
    auto& [kept, patch] = dressed_[isOnShow(dressed_[0].first) && !dressed_[0].second.isNull() ? 1 : 0];
    kept = key;
    // The patch of a picture gone from the screen is painted over, not made anew: a fresh one of some megabytes for
    // every picture costs more in taking and giving back its memory than in painting it.
    if (patch.size() != overlay_.size())
        patch = QPixmap(overlay_.size());
    patch.setDevicePixelRatio(overlay_.devicePixelRatio());
    patch.fill(background_);
    QPainter painter(&patch);
    if (!picture.isNull()) {
        const qreal scale = view_.devicePixelRatio();
        painter.drawPixmap(QRectF(QPointF(), overlay_.deviceIndependentSize()), picture,
                           QRectF(QPointF(overlayAt_) * scale, QSizeF(overlay_.size())));
    }
    painter.drawPixmap(0, 0, overlay_);
    return patch;
}

void PictureTransition::paint(QPainter& painter) const
{
    if (overlay_.isNull())
        return paintPictures(painter);
    const QRect covered = overlayRect();
    if (isRunning() && style_.kind != Kind::Fade) {
        paintPictures(painter);
        return painter.drawPixmap(covered.topLeft(), overlay_);
    }
    // A fade of two pictures with the overlay on each is the overlay on the fade of the two.
    const QRect painted = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : view_.rect();
    for (const QRect& part : QRegion(painted).subtracted(covered)) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        paintPictures(painter);
        painter.restore();
    }
    if (!painted.intersects(covered))
        return;
    painter.save();
    painter.setClipRect(covered, Qt::IntersectClip);
    if (isRunning()) {
        const QPixmap& from = dressed(previous_);
        if (!paintMix(painter, covered, from.toImage(), dressed(current_).toImage(), progress_.value())) {
            painter.drawPixmap(covered.topLeft(), from);
            painter.setOpacity(progress_.value());
            painter.drawPixmap(covered.topLeft(), dressed(current_));
        }
    } else {
        painter.drawPixmap(covered.topLeft(), dressed(current_));
    }
    painter.restore();
}

void PictureTransition::paintPictures(QPainter& painter) const
{
    if (!isRunning())
        return paintPicture(painter, current_, 0);

    const qreal done = progress_.value();
    switch (style_.kind) {
    case Kind::Fade:
        if (!previous_.isNull() && !current_.isNull() &&
            paintMix(painter, view_.rect(), previous_.toImage(), current_.toImage(), done))
            return;
        paintPicture(painter, previous_, 0);
        painter.setOpacity(done);
        paintPicture(painter, current_, 0);
        return painter.setOpacity(1);
    case Kind::MoveIn:
        paintPicture(painter, previous_, 0);
        return paintPicture(painter, current_, 1 - done);
    case Kind::Push:
        paintPicture(painter, previous_, -done);
        return paintPicture(painter, current_, 1 - done);
    case Kind::Reveal:
        paintPicture(painter, current_, 0);
        return paintPicture(painter, previous_, -done);
    }
}

QPixmap PictureTransition::snapshot() const
{
    QPixmap frame(pixelSizeOf(view_));
    frame.setDevicePixelRatio(view_.devicePixelRatio());
    QPainter painter(&frame);
    paintPictures(painter);
    return frame;
}

/// `distance` counts views towards the edge that the new picture comes from.
void PictureTransition::paintPicture(QPainter& painter, const QPixmap& picture, qreal distance) const
{
    // Rounded down, so that two pictures one view apart leave no seam.
    const QPointF offset = QPointF(beyond(style_.from, view_.size())) * distance;
    const QRect frame = view_.rect().translated(qFloor(offset.x()), qFloor(offset.y()));
    if (picture.isNull())
        painter.fillRect(frame, background_);
    else
        painter.drawPixmap(frame, picture);
}

QImage aspectFilled(const QImage& picture, QSize pixelSize)
{
    if (picture.size() == pixelSize)
        return picture;
    const QSize middle = pixelSize.scaled(picture.size(), Qt::KeepAspectRatio);
    const QSize overhang = picture.size() - middle;
    return picture.copy({QPoint(overhang.width() / 2, overhang.height() / 2), middle})
        .scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage veiled(const QImage& picture, const QColor& veil)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    QPainter(&result).fillRect(result.rect(), veil);
    return result;
}

QSize pixelSizeOf(const QWidget& view)
{
    return view.size() * view.devicePixelRatio();
}

} // namespace zv
