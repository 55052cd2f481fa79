#pragma once

#include "app/kit/images/CoverImageView.h"

class ZVButton;

/// A cover that darkens and shows a button while the pointer is over it.
class ZVSelectImageRangeView : public zv::CoverImageView {
    Q_OBJECT

public:
    explicit ZVSelectImageRangeView(QWidget* parent = nullptr);

    [[nodiscard]] bool isEntered() const { return isEntered_; }
    [[nodiscard]] ZVButton* smallButton() const { return smallButton_; }

Q_SIGNALS:
    void buttonClick();

protected:
    bool event(QEvent* event) override;

private:
    void setEntered(bool entered);

    bool isEntered_ = false;
    ZVButton* smallButton_;
};
