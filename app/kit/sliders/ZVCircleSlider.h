#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

/// The playback ring of the full-screen player: an arc that grows clockwise from the top, a knob to drag around it,
/// and a round picture of 300 pixels that turns in the middle. It keeps itself centred across its parent.
class ZVCircleSlider : public QWidget {
    Q_OBJECT

public:
    explicit ZVCircleSlider(QWidget* parent = nullptr);

    [[nodiscard]] double progress() const { return progress_; }
    void setProgress(double progress);

    void setEnable(bool enable) { enable_ = enable; }
    [[nodiscard]] bool enable() const { return enable_; }
    /// Whether a drag is under way.
    [[nodiscard]] bool mouseDown() const { return mouseDown_; }

    /// A null image brings back the placeholder.
    void updateImagelayerContent(const QImage& image);
    /// Turns the picture by a thousandth of a radian.
    void updateImageLayerRotation();
    [[nodiscard]] double layerRotation() const { return layerRotation_; }

    void setFrame(const QRect& frame);
    [[nodiscard]] QPointF knobCentre() const;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    /// The ring's action, at release or when hidden in mid-drag.
    void valueChosen(double progress);
    /// At the press and on every drag step.
    void circleSliderValueChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QPointF centre() const { return QRectF(rect()).center(); }
    [[nodiscard]] qreal radius() const;
    [[nodiscard]] QRectF pictureRect() const;
    [[nodiscard]] bool isOnRing(QPointF point) const;
    /// The length of the arc, in whole pixels.
    [[nodiscard]] int arcPixels() const;
    [[nodiscard]] const QPixmap& disc();
    [[nodiscard]] const QPixmap& turnedDisc();
    [[nodiscard]] QRectF ringRect() const;
    [[nodiscard]] const QPixmap& circles();
    [[nodiscard]] const QPixmap& strokes();
    void updateWithEvent(const QMouseEvent& event);

    bool enable_ = true;
    bool mouseDown_ = false;
    double progress_ = 0;
    double layerRotation_ = 0;
    QImage picture_;
    QPixmap disc_;   ///< the picture cut round, so that a frame only has to turn it
    QPixmap turned_; ///< the disc as it stands, for frames that repaint it without turning it
    qint64 turnedDisc_ = 0;
    double turnedBy_ = 0;
    QPixmap circles_;     ///< the ring and the picture's border, which cost more to draw than all the rest of a frame
    QPixmap strokes_;     ///< the circles with the arc and the knob
    QRect staleStrokes_;  ///< of `strokes_`, to be drawn again
    int paintedArc_ = -1; ///< of `arcPixels` when the strokes were last drawn, or -1 before
    QPointF paintedKnob_;
};
