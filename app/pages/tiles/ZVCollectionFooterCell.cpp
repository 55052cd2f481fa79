/*
 * Shows either a button or a spinner line in a centred row, according to one stored state. Clicks
 * on the button and releases elsewhere on the footer meet in one handler, which moves to loading
 * and then emits the request. Nothing here ends the loading state: whoever answers the signal has
 * to set the next one.
 */
#include "app/pages/tiles/ZVCollectionFooterCell.h"

#include "app/kit/buttons/ZVLogInButtonView.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"

#include <QHBoxLayout>
#include <QMouseEvent>

using namespace zv;

namespace {

constexpr QSize kButtonSize{140, 32};

QString labelFor(FooterState state)
{
    switch (state) {
    case FooterState::NetworkError:
        return "网络错误";
    case FooterState::Failed:
        return "加载失败";
    case FooterState::AllLoaded:
        return "没有更多数据";
    default:
        return "点击加载更多";
    }
}

QWidget* makeLoadingLine()
{
    auto* line = new QWidget;
    line->setObjectName("txtLoading");
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins({});
    row->setSpacing(10);
    row->addWidget(new Spinner(Spinner::kSmall));
    row->addWidget(new Label("加载中...", theme::kFontLarge, theme::kText));
    return line;
}

} // namespace

// Both children are made without a parent; adding them to the layout below gives them to the
// footer, which then deletes them.
ZVCollectionFooterCell::ZVCollectionFooterCell(QWidget* parent)
    : QWidget(parent), btnLoadMore_(new ZVLogInButtonView), loading_(makeLoadingLine())
{
    setObjectName("sectionFooter");
    btnLoadMore_->setObjectName("btnLoadMore");
    btnLoadMore_->setFixedSize(kButtonSize);
    btnLoadMore_->setViewBackgroundColor(theme::kHeaderRaised);
    btnLoadMore_->setLabelColor(theme::kOnDark);
    btnLoadMore_->setLabelFont(theme::font(theme::kFontLarge));
    connect(btnLoadMore_, &ZVLogInButtonView::clicked, this, &ZVCollectionFooterCell::mouseUp);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(btnLoadMore_, 0, Qt::AlignCenter);
    row->addWidget(loading_, 0, Qt::AlignCenter);
    setState(FooterState::Ready);
}

void ZVCollectionFooterCell::setState(FooterState state)
{
    state_ = state;
    btnLoadMore_->setCellLabelText(labelFor(state));
    // While loading, the spinner line takes the button's place. Once all is loaded both are
    // hidden, and the footer is blank.
    btnLoadMore_->setVisible(state != FooterState::Loading && state != FooterState::AllLoaded);
    loading_->setVisible(state == FooterState::Loading);
}

void ZVCollectionFooterCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseUp();
}

void ZVCollectionFooterCell::mouseUp()
{
    // A second click during a load ends here, so one load brings one request.
    if (state_ == FooterState::Loading || state_ == FooterState::AllLoaded)
        return;
    // The state changes before the signal goes out, so a receiver that sets the outcome at once is
    // not overwritten with the spinner afterwards.
    setState(FooterState::Loading);
    Q_EMIT loadMoreItems();
}
