/*
 * Shows the loading state of a paged view as a centred text with a spinner, and runs the page's
 * block a moment after loading starts. setState() is the one way in: it updates the face, shows
 * the footer and starts or stops the delay. The footer doesn't leave Refreshing by itself, so the
 * page has to set the outcome.
 */
#include "app/kit/scrolling/QRLFooterView.h"

#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"

#include <QHBoxLayout>

using namespace zv;

namespace {

constexpr std::pair<QRLFooterView::State, const char*> kTexts[] = {
    {QRLFooterView::State::Idle, "上拉加载更多"},       {QRLFooterView::State::Pulling, "松开立即刷新"},
    {QRLFooterView::State::Refreshing, "加载中..."},    {QRLFooterView::State::Failed, "加载失败"},
    {QRLFooterView::State::NoMoreData, "没有更多数据"},
};

constexpr int kSpinnerGap = 10;
constexpr std::chrono::seconds kRefreshDelay{1};

} // namespace

QRLFooterView::QRLFooterView(QWidget* parent)
    : QWidget(parent), progressIndicator_(new Spinner(Spinner::kSmall, this)),
      txtState_(new Label({}, theme::kFontLarge, theme::kTextSecondary, this))
{
    setObjectName("loadMoreFooter");
    auto* row = new QHBoxLayout(this);
    row->setSpacing(kSpinnerGap);
    row->addStretch();
    row->addWidget(progressIndicator_);
    row->addWidget(txtState_);
    row->addStretch();
    showState();
}

// The footer comes back without a parent; the caller owns it until a scroll view takes it over.
QRLFooterView* QRLFooterView::footerWithRefreshingBlock(std::function<void()> block)
{
    auto* footer = new QRLFooterView;
    footer->refreshingBlock_ = std::move(block);
    return footer;
}

void QRLFooterView::setState(State state)
{
    state_ = state;
    showState();
    // Without a parent, show() would open the footer as a window of its own.
    if (parentWidget())
        show();
    // A page that has moved on, to another category say, no longer wants the load.
    if (state == State::Refreshing)
        delay_.startOnce(kRefreshDelay, [this] { refreshingState(); });
    else
        delay_.stop();
}

QString QRLFooterView::text() const
{
    return txtState_->text();
}

void QRLFooterView::showState()
{
    for (const auto& [state, text] : kTexts) {
        if (state == state_)
            txtState_->setText(text);
    }
    progressIndicator_->setVisible(state_ == State::Refreshing);
}

void QRLFooterView::refreshingState()
{
    // A footer made by the plain constructor has no block, and calling an empty std::function
    // would throw.
    if (refreshingBlock_)
        refreshingBlock_();
}
