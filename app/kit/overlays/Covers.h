#pragma once

#include "app/kit/views/ZVView.h"

namespace zv {
class Spinner;
}

/// A cover that keeps clicks and the wheel from the views beneath it.
class ZVFilletCoverView : public ZVView {
    Q_OBJECT

public:
    explicit ZVFilletCoverView(QWidget* parent = nullptr);
};

/// The holder of a page's loading, network-error and empty notices; clicks stop here.
class ZVErrorMessageView : public ZVFilletCoverView {
    Q_OBJECT

public:
    using ZVFilletCoverView::ZVFilletCoverView;
};

/// The cover shown while the songs of a batch download are gathered. Its owner gives it a dark background.
class ZVCoverView : public ZVFilletCoverView {
    Q_OBJECT

public:
    explicit ZVCoverView(QWidget* parent = nullptr);

    void startAnimation(bool running);

private:
    zv::Spinner* progress_;
};
