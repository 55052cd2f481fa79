#pragma once

#include "app/kit/Theme.h"

#include <QWidget>

/// A thin track, a filled part and a round knob. It is vertical, with 0 at the bottom, when it is taller than wide.
///
/// The track is inset by the knob's radius on every side, so a slider 18 high with radius 7 has a track of 4.
class ZVSlider : public QWidget {
    Q_OBJECT

public:
    explicit ZVSlider(QWidget* parent = nullptr);

    /// From 0 to 1.
    [[nodiscard]] float currentValue() const { return currentValue_; }

    /// Moves the knob without a signal. Refused unless `canUpdate`.
    void updatFloatValue(float value);
    /// False while the slider is disabled or the listener holds the knob.
    [[nodiscard]] bool canUpdate() const { return enable_ && !bMouseDown_; }
    /// Moves the knob for a pointer at this distance from the slider's start.
    void updateLocation(int position);

    /// Whether `valueChosen` is also sent on every drag step.
    void setContinus(bool continuous) { continus_ = continuous; }
    /// Whether the knob shows, and the track thickens, only under the pointer.
    void setAutoHidden(bool autoHidden);
    /// A slider that is not enabled stays where it is, but a click still sends `valueChosen`.
    void setEnable(bool enable);
    [[nodiscard]] bool enable() const { return enable_; }
    [[nodiscard]] bool bMouseDown() const { return bMouseDown_; }
    [[nodiscard]] bool rotate() const { return height() > width(); }

    void setSliderRadius(int radius);
    void setBackgroundColor(const QColor& colour);
    void setCoverColor(const QColor& colour);
    void setBtnColor(const QColor& colour);

    [[nodiscard]] bool isKnobShown() const { return !autoHidden_ || bMouseEnter_ || bMouseDown_; }
    [[nodiscard]] QPointF knobCentre() const;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    /// The slider's action: at release or when hidden in mid-drag, and on drag steps when continuous.
    void valueChosen(float value);
    /// On every drag step.
    void sliderValueChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int trackLength() const;
    [[nodiscard]] QRectF trackRect() const;
    void follow(const QMouseEvent& event);
    void moveKnob(float value);

    bool continus_ = false;
    bool autoHidden_ = false;
    bool enable_ = true;
    bool bMouseDown_ = false;
    bool bMouseEnter_ = false;
    float currentValue_ = 0;
    int sliderRadius_ = 6;
    QColor backgroundColor_ = zv::theme::kSelection;
    QColor coverColor_ = zv::theme::kAccent;
    QColor btnColor_ = Qt::white;
};
