/*
 * Sets up a frameless top-level window with a transparent background, so a content view inside it
 * can leave its corners see-through around a box of 0.9 opacity.
 */
#include "app/kit/views/ZVControlWindow.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

ZVControlWindow::ZVControlWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ZVControlWindowContentView::paintEvent(QPaintEvent*)
{
    constexpr int kCornerRadius = 5;
    constexpr qreal kOpacity = 0.9;
    QPainter painter(this);
    zv::paintRoundedBox(painter, rect(), kCornerRadius, zv::theme::withAlpha(zv::theme::kPage, kOpacity));
}
