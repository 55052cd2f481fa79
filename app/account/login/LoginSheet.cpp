#include "app/account/login/LoginSheet.h"

#include "app/account/login/LoginPanel.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/theme/Painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QColor kVeil{20, 20, 32, 110};
constexpr int kShadowSpread = 24;
constexpr int kCloseSide = 28;
constexpr int kCloseInset = 8;

} // namespace

LoginSheet::LoginSheet(QWidget* parent)
    : QWidget(parent), closeButton_(new ZVButton("panel_close", "closeWindow", "关闭", this))
{
    setObjectName("loginWindow");
    setAccessibleName("登录");
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    hide();
    closeButton_->setFixedSize(kCloseSide, kCloseSide);
    connect(closeButton_, &QAbstractButton::clicked, this, &LoginSheet::closeRequested);
    if (parent)
        parent->installEventFilter(this);
}

void LoginSheet::showPanel(LoginPanel* panel, QSize size)
{
    if (isHidden())
        focusBefore_ = window()->focusWidget();
    cardSize_ = size;
    setGeometry(parentWidget() ? parentWidget()->rect() : QRect(pos(), size));
    show();
    raise();
    // Holding the focus here keeps it from wandering behind the veil when the last panel hides.
    setFocus();
    removePanel();

    panel_ = panel;
    arrange();
    panel->setInWindow(true);
    panel->show();
    panel->setFocus();
    closeButton_->raise();
    update();
}

void LoginSheet::dismiss()
{
    if (focusBefore_ && !isHidden())
        focusBefore_->setFocus();
    hide();
    removePanel();
}

void LoginSheet::removePanel()
{
    if (LoginPanel* panel = std::exchange(panel_, nullptr)) {
        panel->hide();
        panel->setInWindow(false);
    }
}

bool LoginSheet::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::event(event);

    // Plain keys end here instead of steering the player; the window's shortcuts with a modifier still work.
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        key->setAccepted(key->modifiers() == Qt::NoModifier);
        return key->isAccepted();
    }
    if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape)
        Q_EMIT closeRequested();
    else
        QWidget::event(event);
    event->accept();
    return true;
}

bool LoginSheet::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

bool LoginSheet::focusNextPrevChild(bool next)
{
    if (isHidden())
        return QWidget::focusNextPrevChild(next);

    QWidget* const start = window()->focusWidget() ? window()->focusWidget() : this;
    const auto step = next ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    for (QWidget* widget = (start->*step)(); widget != start; widget = (widget->*step)()) {
        if (isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void LoginSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kVeil);
    if (!panel_)
        return;
    zv::paintShadow(painter, card(), zv::theme::kRadiusLarge, kShadowSpread);
    zv::paintRoundedBox(painter, card(), zv::theme::kRadiusLarge, panel_->backgroundColor());
}

void LoginSheet::resizeEvent(QResizeEvent*)
{
    arrange();
}

QRect LoginSheet::card() const
{
    const QSize room = (size() - cardSize_) / 2;
    return {QPoint(room.width(), room.height()), cardSize_};
}

void LoginSheet::arrange()
{
    if (panel_)
        panel_->setGeometry(card());
    closeButton_->move(card().x() + card().width() - kCloseSide - kCloseInset, card().y() + kCloseInset);
}
