#pragma once

#include "app/kit/buttons/PressControl.h"

/// A white row of a popover that greys while pressed, with an optional picture and title (`setTitle`).
class ZVEditButton : public zv::PressControl {
    Q_OBJECT

public:
    using PressControl::PressControl;

    void setImageName(const QString& name);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString imageName_;
};
