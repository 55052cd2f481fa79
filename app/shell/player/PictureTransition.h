#pragma once

#include "app/kit/theme/Glide.h"

#include <QPixmap>
#include <QPointF>

#include <QObject>

#include <array>
#include <memory>

class QPainter;
class QWidget;

namespace zv {

/// The picture that fills a view, and its change to the next one. It repaints the view while a change runs, and costs
/// nothing in between. Pictures should be opaque and of the view's size in pixels, which makes painting a plain copy.
class PictureTransition {
public:
    static constexpr std::chrono::milliseconds kDuration{1000};

    enum class Kind {
        Fade,
        MoveIn, ///< the new picture slides over the old
        Push,   ///< both slide
        Reveal, ///< the old picture slides off the new
    };

    struct Style {
        Kind kind = Kind::Fade;
        Qt::Edge from = Qt::RightEdge;

        bool operator==(const Style&) const = default;
    };

    /// The colour fills the view until the first picture.
    PictureTransition(QWidget& view, const QColor& background);
    ~PictureTransition();

    /// Starts from what is on show, also in the middle of another change. A hidden view takes the picture at once.
    /// The picture is taken over, not copied, when nothing else holds it.
    void changeTo(QImage picture, Style style);
    void fadeTo(QImage picture) { changeTo(std::move(picture), {}); }
    /// Ends any change and shows the picture at once.
    void jumpTo(QImage picture);

    /// For a view whose changes cost more to paint than usual; 25 frames a second unless set.
    void setFrameInterval(std::chrono::milliseconds interval) { progress_.setFrameInterval(interval); }

    /// For a view that fills its window: while a change runs, what else in the window asks to be repainted waits for
    /// the change's next frame, which repaints the whole window anyway, rather than taking a frame of its own.
    void setPacesWindow(bool paces);

    /// Paints over the pictures on show, and over none to come, as if they had been made so.
    void retouch(const std::function<void(QPixmap& picture)>& touch);

    /// A translucent picture that lies still over every picture at that place of the view, or none for a null
    /// picture. The part of each picture on show that it covers is kept with it laid on, so that a fade under it
    /// costs no more than one without it.
    void setOverlay(const QPixmap& overlay, QPoint at);

    [[nodiscard]] bool isRunning() const { return progress_.isRunning(); }
    [[nodiscard]] Style style() const { return style_; }

    void paint(QPainter& painter) const;

private:
    class WindowPacer;

    [[nodiscard]] QPixmap snapshot() const;
    void paintPictures(QPainter& painter) const;
    void paintPicture(QPainter& painter, const QPixmap& picture, qreal distance) const;
    [[nodiscard]] QRect overlayRect() const;
    /// The part of the picture under the overlay, with the overlay on it.
    [[nodiscard]] const QPixmap& dressed(const QPixmap& picture) const;

    QWidget& view_;
    QColor background_;
    QPixmap previous_;
    QPixmap current_;
    Style style_;
    Glide progress_;
    QPixmap overlay_;
    QPoint overlayAt_;
    /// By the cache key of the picture, for the two that a fade shows.
    mutable std::array<std::pair<qint64, QPixmap>, 2> dressed_;
    std::unique_ptr<WindowPacer> pacer_;
};

/// The middle of the picture, scaled so that it fills exactly this size.
[[nodiscard]] QImage aspectFilled(const QImage& picture, QSize pixelSize);

/// The picture, made opaque, under a translucent colour.
[[nodiscard]] QImage veiled(const QImage& picture, const QColor& veil);

[[nodiscard]] QSize pixelSizeOf(const QWidget& view);

} // namespace zv
