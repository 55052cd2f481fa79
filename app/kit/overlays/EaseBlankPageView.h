#pragma once

#include "app/kit/overlays/Notice.h"
#include "platform/Timer.h"

#include <functional>

/// A white overlay that says that a list is empty or failed to load, with a reload button after a failure.
class EaseBlankPageView : public zv::Notice {
    Q_OBJECT

public:
    /// The one type that has a picture and text for an empty list.
    static constexpr int kDefaultType = 0;

    explicit EaseBlankPageView(QWidget* parent = nullptr);

    void configWithType(int type, bool hasData, bool hasError, std::function<void()> reloadButtonBlock);

private:
    void reloadButtonClicked();

    std::function<void()> reloadButtonBlock_;
    zv::Timer reloadDelay_;
};

namespace zv {

/// Lays the view's overlay over it, or takes it away when there is data.
void configBlankPage(QWidget& view, int type, bool hasData, bool hasError, std::function<void()> reloadButtonBlock);

/// The view's overlay, once it has had one.
[[nodiscard]] EaseBlankPageView* blankPageView(const QWidget& view);

/// What receives the overlay: the last table among the view's children, or else the view.
[[nodiscard]] QWidget& blankPageContainer(QWidget& view);

} // namespace zv
