/*
 * Keeps at most one live overlay for each view and shows it in a failed or an empty form.
 * `configBlankPage` finds the overlay through a property of the view, or creates it, and
 * `configWithType` then fills it in or hides it. A click on reload hides it at once and runs the
 * stored block 200 milliseconds later.
 */
#include "app/kit/overlays/EaseBlankPageView.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/views/ZVMaskView.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr std::chrono::milliseconds kReloadDelay{200};
constexpr const char* kOverlayProperty = "BlankPageViewKey";

} // namespace

EaseBlankPageView::EaseBlankPageView(QWidget* parent) : Notice(parent)
{
    zv::theme::setBackground(*this, zv::theme::kPage);
    setAttribute(Qt::WA_NoMousePropagation);
    actionButton()->setIcon(zv::imageNamed("blankpage_button_reload"));
    connect(this, &Notice::actionClicked, this, &EaseBlankPageView::reloadButtonClicked);
}

void EaseBlankPageView::configWithType(int type, bool hasData, bool hasError, std::function<void()> reloadButtonBlock)
{
    setVisible(!hasData);
    if (hasData)
        return;
    // The delayed reload reads this member when it fires, so a call that reports an empty list
    // without an error in the meantime leaves it nothing to run.
    reloadButtonBlock_ = hasError ? std::move(reloadButtonBlock) : nullptr;
    setActionTitle(hasError ? "重新加载" : "");
    if (hasError) {
        setImageName("blankpage_image_loadFail");
        setText("貌似出了点差错\n真忧伤呢");
    } else {
        // Types other than the default show a bare page for an empty list.
        setImageName(type == kDefaultType ? "blankpage_image_Sleep" : "");
        setText(type == kDefaultType ? "这里还什么都没有\n赶快起来弄出一点动静吧" : "");
    }
}

void EaseBlankPageView::reloadButtonClicked()
{
    hide();
    reloadDelay_.startOnce(kReloadDelay, [this] {
        if (const auto block = reloadButtonBlock_) // a copy, since the block may configure the overlay anew
            block();
    });
}

namespace zv {

void configBlankPage(QWidget& view, int type, bool hasData, bool hasError, std::function<void()> reloadButtonBlock)
{
    EaseBlankPageView* overlay = blankPageView(view);
    if (!overlay && hasData)
        return;
    if (!overlay) {
        overlay = new EaseBlankPageView(&blankPageContainer(view));
        fillParent(*overlay);
        // The pointer turns null if the overlay is deleted along with its container, and the next
        // call then creates a new one instead of using a dead object.
        view.setProperty(kOverlayProperty, QVariant::fromValue(QPointer(overlay)));
    }
    // Siblings added since the last call would otherwise lie above it.
    overlay->raise();
    overlay->configWithType(type, hasData, hasError, std::move(reloadButtonBlock));
}

EaseBlankPageView* blankPageView(const QWidget& view)
{
    return view.property(kOverlayProperty).value<QPointer<EaseBlankPageView>>();
}

QWidget& blankPageContainer(QWidget& view)
{
    const auto tables = view.findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly);
    return tables.isEmpty() ? view : *tables.last();
}

} // namespace zv
