#pragma once

#include <QWidget>

namespace zv {

/// An item of a collection view. A cell is reused for other items, so filling it must set everything it shows.
/// It is an ordinary widget and gets its own mouse events; those it ignores reach the collection view.
class CollectionCell : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Called each time the cell is brought on screen, after it was filled and sized, and when the selection changes.
    virtual void setSelected(bool selected) { isSelected_ = selected; }
    [[nodiscard]] bool isSelected() const { return isSelected_; }

private:
    bool isSelected_ = false;
};

} // namespace zv
