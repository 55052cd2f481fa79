#pragma once

#include "app/kit/overlays/Popover.h"

class ZVSlider;

/// A dark panel with a slider that sets the player's volume while it is dragged, and follows it otherwise.
/// It posts `NSMiniSliderShowNotification` when it opens, and `NSMiniSliderCloseNotification` with a map whose
/// "isMouseDown" says whether its own button closed it.
class VolumePopover : public zv::Popover {
    Q_OBJECT

public:
    /// The action of the volume button.
    void showVolumnPanel(QWidget* button);
    void dismissPopover(bool isMouseDown);
    [[nodiscard]] bool isVisable() const { return isShown(); }

protected:
    VolumePopover(Side side, QObject* parent);

private:
    ZVSlider* const sldVolume_;
    bool isClosedByButton_ = false;
};

/// The main window's, above its button.
class ZVMainSliderViewController : public VolumePopover {
public:
    explicit ZVMainSliderViewController(QObject* parent) : VolumePopover(Side::Above, parent) {}
};

/// The mini player's, below its button.
class ZVSliderViewController : public VolumePopover {
public:
    explicit ZVSliderViewController(QObject* parent) : VolumePopover(Side::Below, parent) {}
};
