/*
 * Follows the pointer through enter and leave events, and lets setEntered keep the flag, the veil
 * and the button's visibility in step.
 */
#include "app/kit/views/ZVSelectImageRangeView.h"

#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/views/ZVMaskView.h"

#include <QEvent>

ZVSelectImageRangeView::ZVSelectImageRangeView(QWidget* parent)
    : CoverImageView(parent), smallButton_(new ZVButton("index_full_screen", "fullScreenButton", "全屏播放", this))
{
    setCornerRadius(zv::theme::kRadiusSmall);
    setImageName("album_normal");
    // The button spans the whole cover, so a click anywhere on it counts.
    zv::fillParent(*smallButton_);
    smallButton_->hide();
    connect(smallButton_, &ZVButton::clicked, this, [this] {
        // Reset before the signal, so receivers already find isEntered() false although the
        // pointer may still be over the cover.
        setEntered(false);
        Q_EMIT buttonClick();
    });
}

void ZVSelectImageRangeView::setEntered(bool entered)
{
    isEntered_ = entered;
    setVeil(entered ? zv::theme::kVeil : QColor());
    smallButton_->setVisible(entered);
}

bool ZVSelectImageRangeView::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        setEntered(event->type() == QEvent::Enter);
    return CoverImageView::event(event);
}
