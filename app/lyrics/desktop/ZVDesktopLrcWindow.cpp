/*
 * Paints and shapes the floating window around a single lyric line, and turns window events into
 * signals for its owner. Each showing checks whether the desktop can do translucency, and the
 * answer steers both paintEvent and updateShape. With translucency the window needs no mask;
 * without it, paintEvent fills the whole area and the mask cuts that down to the card or to a
 * plate behind the text. The mask therefore follows changes of the decoration and of the text's
 * rectangle.
 */
#include "app/lyrics/desktop/ZVDesktopLrcWindow.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "platform/Compositor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace {

constexpr QMarginsF kPlatePadding(20, 2, 20, 2);
// Dark, so that the light unsung text and every highlight colour but the grey read on it. Without a compositor it is
// opaque; with one, what lies behind it shows faintly.
constexpr qreal kCardOpacity = 0.9;
constexpr qreal kCardRimOpacity = 0.12;

} // namespace

ZVDesktopLrcWindow::ZVDesktopLrcWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setObjectName("desktopLyricWindow");
    setWindowTitle("桌面歌词");
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_TranslucentBackground);
    // The window must not take the keyboard focus from the program in use. Since it is then often
    // inactive, tooltips have to be allowed for inactive windows too.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    connect(&singleLineLyricView_, &ZVSingleLineLyricView::textRectChanged, this, &ZVDesktopLrcWindow::updateShape);
}

void ZVDesktopLrcWindow::setDecorated(bool decorated)
{
    // exchange stores the new state and returns the old one, so a repeated call neither reshapes
    // nor repaints.
    if (std::exchange(decorated_, decorated) == decorated)
        return;
    updateShape();
    update();
}

bool ZVDesktopLrcWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // A spontaneous close comes from the window system; it is refused and passed on as a
        // signal. A close() from within the program goes on to QWidget and takes effect.
        if (!event->spontaneous())
            break;
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    case QEvent::Enter:
        Q_EMIT pointerEntered();
        break;
    case QEvent::Leave:
        Q_EMIT pointerLeft();
        break;
    case QEvent::Hide:
        Q_EMIT hidden();
        break;
    case QEvent::Show:
        // Asked at each showing, since a compositor may have started or stopped meanwhile.
        // updateShape needs the fresh answer, and also makes up for calls it ignored while the
        // window was hidden.
        translucent_ = zv::windowsCanBeTranslucent();
        updateShape();
        break;
    case QEvent::Resize:
        singleLineLyricView_.setGeometry(card());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ZVDesktopLrcWindow::paintEvent(QPaintEvent*)
{
    using namespace zv::theme;
    QPainter painter(this);
    if (!translucent_)
        painter.fillRect(rect(), kDarkPanel);
    else if (decorated_)
        zv::paintShadow(painter, card(), kRadiusSmall, kShadowMargin);
    if (decorated_)
        zv::paintRoundedBox(painter, card(), kRadiusSmall,
                            translucent_ ? withAlpha(kDarkPanel, kCardOpacity) : kDarkPanel,
                            withAlpha(kOnDark, kCardRimOpacity));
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

QRect ZVDesktopLrcWindow::card() const
{
    return rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
}

void ZVDesktopLrcWindow::updateShape()
{
    if (!isVisible())
        return;
    QPainterPath outline;
    if (!translucent_ && decorated_) {
        outline.addRoundedRect(card(), zv::theme::kRadiusSmall, zv::theme::kRadiusSmall);
    } else if (!translucent_) {
        // textRect is in the lyric view's coordinates, the mask in the window's. The padding
        // widens a text of 300 by 40 to a plate of 340 by 44.
        const QRectF text = singleLineLyricView_.textRect().translated(singleLineLyricView_.pos());
        outline.addRoundedRect(text + kPlatePadding, zv::theme::kRadiusLarge, zv::theme::kRadiusLarge);
    }
    // With translucency the outline stays empty, and an empty region takes the mask off. The
    // comparison spares the window system a new mask when the shape is the same.
    if (const QRegion shape(outline.toFillPolygon().toPolygon()); shape != mask())
        setMask(shape);
}
