#pragma once

#include "app/kit/overlays/Covers.h"
#include "app/pages/base/ViewState.h"

namespace zv {

class Label;
class Notice;

/// The opaque cover over a page that has no content to show: a spinner, or a notice of why.
class StateOverlay : public ZVErrorMessageView {
    Q_OBJECT

public:
    explicit StateOverlay(QWidget* page);

    void showState(ViewState state);

    /// What is shown for an empty result. Its picture, text and button are the page's to change.
    [[nodiscard]] Notice& emptyNotice() const { return *empty_; }

    /// A line under the spinner; empty for none.
    void setLoadingText(const QString& text);

Q_SIGNALS:
    void retryClicked();

private:
    QWidget* progress_;
    Label* loadingText_;
    Notice* network_;
    Notice* empty_;
};

} // namespace zv
