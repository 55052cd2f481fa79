#include "app/lyrics/desktop/ZVDesktopLrcWindow.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

ZVDesktopLrcWindow::ZVDesktopLrcWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setObjectName("desktopLyricWindow");
    setWindowTitle("桌面歌词");
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void ZVDesktopLrcWindow::setDecorated(bool decorated)
{
    if (std::exchange(decorated_, decorated) != decorated)
        update();
}

bool ZVDesktopLrcWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    }
    if (event->type() == QEvent::Enter)
        Q_EMIT pointerEntered();
    else if (event->type() == QEvent::Leave)
        Q_EMIT pointerLeft();
    else if (event->type() == QEvent::Hide)
        Q_EMIT hidden();
    return QWidget::event(event);
}

void ZVDesktopLrcWindow::paintEvent(QPaintEvent*)
{
    if (!decorated_)
        return;
    QPainter painter(this);
    const QRect card = rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    zv::paintShadow(painter, card, zv::theme::kRadiusSmall, kShadowMargin);
    zv::paintRoundedBox(painter, card, zv::theme::kRadiusSmall, zv::theme::kPage);
}

void ZVDesktopLrcWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // On Wayland only the compositor may move a window.
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        windowHandle()->startSystemMove();
    else
        grip_ = event->globalPosition().toPoint() - pos();
}

void ZVDesktopLrcWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (grip_)
        move(event->globalPosition().toPoint() - *grip_);
}

void ZVDesktopLrcWindow::mouseReleaseEvent(QMouseEvent*)
{
    grip_.reset();
}
