/*
 * Plays a looping picture family while the view is both switched on and visible. `setIsAnimates`
 * and the show and hide events all go through `setTimerWithFlag`, whose timer moves the frame on
 * and asks for a repaint.
 */
#include "app/kit/images/ZVAnimatesView.h"

#include "app/kit/Icons.h"

#include <QPainter>

ZVAnimatesView::ZVAnimatesView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName("正在播放");
    hide();
}

QString ZVAnimatesView::frameName(const QString& family, int frame)
{
    return family.isEmpty() ? QString() : family + u'_' + QString::number(frame);
}

void ZVAnimatesView::setImageName(const QString& family)
{
    imageName_ = family;
    updateGeometry();
    update();
}

void ZVAnimatesView::setIsAnimates(bool animates)
{
    isAnimates_ = animates;
    setVisible(animates);
    // Under a hidden parent the view is not visible yet, so the timer waits for `showEvent`.
    setTimerWithFlag(animates && isVisible());
}

QSize ZVAnimatesView::sizeHint() const
{
    return zv::imageSize(imageName_);
}

void ZVAnimatesView::setTimerWithFlag(bool running)
{
    if (!running)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.startRepeating(kFrameInterval, [this] { updateButtonImage(); });
}

void ZVAnimatesView::updateButtonImage()
{
    // Shows the current index and stores the next: 0, 1 and so on to 9, then 0 again.
    shownFrame_ = std::exchange(imageIndex_, (imageIndex_ + 1) % kFrameCount);
    update();
}

void ZVAnimatesView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    zv::paintImageCentred(painter, rect(), currentImageName());
}

void ZVAnimatesView::showEvent(QShowEvent*)
{
    setTimerWithFlag(isAnimates_);
}

void ZVAnimatesView::hideEvent(QHideEvent*)
{
    // `isAnimates_` and the frame indices stay, so the next show carries on from here.
    setTimerWithFlag(false);
}
