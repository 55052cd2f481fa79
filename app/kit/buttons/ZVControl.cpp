/*
 * Paints a drop arrow centred in a strip at the right edge, so a wider control gains its room on
 * the left; pressed wins over hovered.
 */
#include "app/kit/buttons/ZVControl.h"

#include "app/kit/Icons.h"

#include <QPainter>

namespace {

constexpr int kArrowRoom = 20;

} // namespace

QString ZVControl::currentImageName() const
{
    return isDown() ? "index_userpoll_down" : isHovered() ? "index_userpoll_hover" : "index_userpoll_up";
}

QSize ZVControl::sizeHint() const
{
    return {kArrowRoom, kArrowRoom};
}

void ZVControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    zv::paintImageCentred(painter, QRect(width() - kArrowRoom, 0, kArrowRoom, height()), currentImageName());
}
