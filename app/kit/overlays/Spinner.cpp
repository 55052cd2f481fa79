/*
 * Turns a ring by counting frames on a repeating timer and painting the count as a fraction of a
 * turn. Showing, hiding and `setAnimating` share one method that starts or stops the timer.
 */
#include "app/kit/overlays/Spinner.h"

#include "app/kit/theme/Painting.h"

#include <QPainter>

namespace zv {
namespace {

constexpr int kFramesPerTurn = 36;
// 36 frames of 25 ms make a turn of 900 ms.
constexpr std::chrono::milliseconds kFrameInterval{25};

} // namespace

Spinner::Spinner(int side, QWidget* parent) : QWidget(parent)
{
    setFixedSize(side, side);
    setAccessibleName("加载中");
}

void Spinner::setColor(const QColor& colour)
{
    colour_ = colour;
    update();
}

void Spinner::setAnimating(bool animating)
{
    animating_ = animating;
    runTimer(isVisible());
}

void Spinner::runTimer(bool visible)
{
    // The frame number is kept, so the ring resumes where it stopped.
    if (!animating_ || !visible)
        return frames_.stop();
    frames_.startRepeating(kFrameInterval, [this] {
        frame_ = (frame_ + 1) % kFramesPerTurn;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSpinner(painter, rect(), colour_, static_cast<qreal>(frame_) / kFramesPerTurn);
}

void Spinner::showEvent(QShowEvent*)
{
    runTimer(true);
}

void Spinner::hideEvent(QHideEvent*)
{
    runTimer(false);
}

} // namespace zv
