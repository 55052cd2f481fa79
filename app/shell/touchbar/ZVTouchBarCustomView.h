#pragma once

#include "app/kit/theme/Glide.h"

#include <QEventPoint>
#include <QWidget>

#include <optional>

/// The Touch Bar's progress strip. It follows one finger, or the mouse, that comes down on or near its knob.
class ZVTouchBarCustomView : public QWidget {
    Q_OBJECT

public:
    explicit ZVTouchBarCustomView(QWidget* parent = nullptr);

    /// The position as a fraction of the song.
    [[nodiscard]] float currentValue() const { return currentValue_; }
    /// Refused while a finger holds the knob.
    void updatFloatValue(float value);
    [[nodiscard]] bool canUpdate() const { return !touch_; }

    /// Shown beside the knob while it is held.
    void setTimeText(const QString& text) { timeText_ = text; }

Q_SIGNALS:
    void sliderValueChange();
    /// The finger has lifted, or its touch was cancelled.
    void sliderValueChangeEnd();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Touch {
        int identity;
        qreal knobX; ///< both where they were when it began
        qreal fingerX;
    };

    [[nodiscard]] qreal knobX() const;
    void follow(int identity, QEventPoint::State phase, qreal x);
    void endTouch();

    float currentValue_ = 0;
    QString timeText_ = "00:00";
    std::optional<Touch> touch_;
    zv::Glide knobWidth_;
};
