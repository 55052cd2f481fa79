/*
 * Covers a page with a spinner, a network notice or an empty notice, all placed in one column from
 * the start. showState chooses between them by visibility alone, and for Content it hides the
 * whole cover. The network notice's button comes out as retryClicked, and it is up to the owner to
 * load again.
 */
#include "app/pages/base/StateOverlay.h"

#include "app/kit/Theme.h"
#include "app/kit/overlays/Notice.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"

#include <QVBoxLayout>

namespace zv {

StateOverlay::StateOverlay(QWidget* page)
    : ZVErrorMessageView(page), progress_(new QWidget),
      loadingText_(new Label({}, theme::kFontBody, theme::kTextMuted)),
      network_(new Notice("notice_network", "网络连接失败，请检查网络后重试")),
      empty_(new Notice("notice_empty", "暂时没有内容"))
{
    setObjectName("errorMessageView");
    setBackgroundColor(theme::kPage);
    progress_->setObjectName("ProgressView");
    network_->setObjectName("NetworkView");
    empty_->setObjectName("NoneView");
    network_->setActionTitle("重新加载");
    connect(network_, &Notice::actionClicked, this, &StateOverlay::retryClicked);

    auto* busy = new QVBoxLayout(progress_);
    busy->addWidget(new Spinner, 0, Qt::AlignCenter);
    busy->addWidget(loadingText_, 0, Qt::AlignCenter);
    // A hidden widget takes no room in the layout, so the spinner stands alone until a text is
    // set.
    loadingText_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress_, 0, Qt::AlignCenter);
    layout->addWidget(network_);
    layout->addWidget(empty_);
    // Matches the state in which ZVViewController starts.
    showState(ViewState::Content);
}

void StateOverlay::setLoadingText(const QString& text)
{
    loadingText_->setText(text);
    loadingText_->setVisible(!text.isEmpty());
}

void StateOverlay::showState(ViewState state)
{
    progress_->setVisible(state == ViewState::Loading);
    network_->setVisible(state == ViewState::NetworkError);
    empty_->setVisible(state == ViewState::Empty);
    setVisible(state != ViewState::Content);
    // Qt stacks newer children higher, so views added to the page after the overlay would
    // otherwise cover it.
    raise();
}

} // namespace zv
