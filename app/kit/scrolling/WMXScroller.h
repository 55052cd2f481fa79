#pragma once

#include "app/kit/theme/Glide.h"

#include <QScrollBar>

/// The vertical scroller of every list and grid: a knob without a track that floats over the content (the style draws
/// and places it), and that glides through the notches of a mouse wheel.
class WMXScroller : public QScrollBar {
    Q_OBJECT

public:
    explicit WMXScroller(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    zv::Glide glide_;
};
