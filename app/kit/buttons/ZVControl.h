#pragma once

#include "app/kit/buttons/PressControl.h"

/// The account control of the header: a small drop arrow at its right end, and room for child views before it.
class ZVControl : public zv::PressControl {
    Q_OBJECT

public:
    using PressControl::PressControl;

    [[nodiscard]] QString currentImageName() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
