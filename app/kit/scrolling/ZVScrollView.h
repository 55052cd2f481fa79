#pragma once

#include "app/kit/scrolling/WMXScrollView.h"

/// A scroll view with a 1 px white edge.
class ZVBorderScrollView : public WMXScrollView {
    Q_OBJECT

public:
    explicit ZVBorderScrollView(QWidget* parent = nullptr);
};

/// A scroll view that hands the paging and deleting keys to its page, every other key to its window, and the wheel
/// to an outer scroll view. A ZVTableView scrolls by itself and does the same, so it needs none around it.
class ZVScrollView : public ZVBorderScrollView {
    Q_OBJECT

public:
    using ZVBorderScrollView::ZVBorderScrollView;

    void setSuperScrollView(QAbstractScrollArea* outer) { superScrollView_ = outer; }

Q_SIGNALS:
    /// A page key (zv::isPageKey) was pressed. With nothing connected, the view scrolls for it.
    void keyDownEvent(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<QAbstractScrollArea> superScrollView_;
};
