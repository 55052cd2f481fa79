#pragma once

#include "app/kit/sliders/ZVCircleSlider.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

/// The progress ring, bound to the player. The song's picture in its middle turns while music plays and it is visible.
class SongRing : public ZVCircleSlider {
    Q_OBJECT

public:
    explicit SongRing(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateDisplayLink();
    /// By as many steps as have passed since the last.
    void turn();

    bool isOnScreen_ = false;
    zv::Clock::Duration lastStep_{};
    zv::Timer displayLink_; ///< runs while the picture turns
};
