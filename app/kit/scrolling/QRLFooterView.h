#pragma once

#include "platform/Timer.h"

#include <QWidget>

#include <functional>

namespace zv {
class Label;
class Spinner;
} // namespace zv

/// The footer under a paged grid (WMXScrollView::setLzp_footer). Scrolling to the end sets it loading; the page then
/// sets the outcome.
class QRLFooterView : public QWidget {
    Q_OBJECT

public:
    enum class State { Idle = 1, Pulling = 2, Refreshing = 3, Failed = 4, NoMoreData = 5 };

    static constexpr int kHeight = 50;

    explicit QRLFooterView(QWidget* parent = nullptr);

    /// The block runs 1 s after the footer has started loading.
    [[nodiscard]] static QRLFooterView* footerWithRefreshingBlock(std::function<void()> block);

    void setState(State state);
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] QString text() const;

private:
    void showState();
    void refreshingState();

    State state_ = State::Idle;
    std::function<void()> refreshingBlock_;
    zv::Spinner* progressIndicator_;
    zv::Label* txtState_;
    zv::Timer delay_;
};
