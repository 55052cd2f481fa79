#pragma once

#include "app/kit/views/ZVView.h"

#include <functional>

/// A view that covers its parent, swallows the mouse, and runs a block at a left or right click.
class ZVMaskView : public ZVView {
    Q_OBJECT

public:
    explicit ZVMaskView(QWidget* parent);

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

namespace zv {

/// Keeps a view as large as its parent from now on.
void fillParent(QWidget& view);

} // namespace zv
