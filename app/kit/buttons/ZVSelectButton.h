#pragma once

#include "app/kit/buttons/PressControl.h"

/// A colour swatch with a check mark while it is the chosen one. A checked swatch ignores clicks.
class ZVSelectButton : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVSelectButton(QWidget* parent = nullptr);

    void setColorSelect(const QColor& colour);
    [[nodiscard]] QColor colorSelect() const { return colorSelect_; }
    void setState(bool checked);
    [[nodiscard]] bool state() const { return state_; }
    void setTagIndex(int index) { tagIndex_ = index; }
    [[nodiscard]] int tagIndex() const { return tagIndex_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint&) const override { return !state_; }

private:
    bool state_ = false;
    QColor colorSelect_;
    int tagIndex_ = 0;
};
