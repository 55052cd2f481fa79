/*
 * Shows one panel at a time as a card on a veil, or in a dialog of its own when the parent is too
 * small. Showing a panel sets the card's size, opens the sheet, then swaps the panels; the gliding
 * height calls back into the layout, so panel and close button follow the card. Veil or dialog is
 * settled on opening and kept until the sheet hides. The close button and Escape only emit a
 * signal, and the sheet stays until `dismiss` is called.
 */
#include "app/kit/overlays/Sheet.h"

#include "app/kit/buttons/ZVButton.h"
#include "app/kit/overlays/Popover.h"
#include "app/kit/theme/Painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace zv {

namespace {

constexpr QColor kVeil{20, 20, 32, 110};
constexpr int kShadowSpread = 24;
constexpr int kCloseSide = 28;
constexpr int kCloseInset = 8;

} // namespace

Sheet::Sheet(const QString& objectName, const QString& title, QWidget* parent)
    : QWidget(parent), closeButton_(new ZVButton("panel_close", "closeWindow", "关闭", this)),
      cardHeight_([this] { arrange(); })
{
    setObjectName(objectName);
    setAccessibleName(title);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    // Mouse events that the sheet leaves unhandled would otherwise go on to the parent behind the
    // veil.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    // Hidden explicitly, or showing the parent would show the sheet with it.
    hide();
    closeButton_->setFixedSize(kCloseSide, kCloseSide);
    connect(closeButton_, &QAbstractButton::clicked, this, &Sheet::closeRequested);
    if (parent)
        parent->installEventFilter(this);
}

void Sheet::showPanel(QWidget* panel, QSize size, const QColor& background)
{
    cardWidth_ = size.width();
    background_ = background;
    // Only an open card inside its parent glides; a dialog takes its final size at once.
    if (isHidden() || isWindow() || resizeTime_.count() == 0)
        cardHeight_.jumpTo(size.height());
    else
        cardHeight_.moveTo(size.height(), resizeTime_);
    open(size);
    // Holding the focus here keeps it from wandering behind the veil when the last panel hides.
    setFocus();
    // The old panel is reported hidden before the new one is reported shown.
    removePanel();

    panel_ = panel;
    arrange();
    panelTurned(*panel, true);
    panel->show();
    panel->setFocus();
    // The button was created before the panels, which therefore lie above it until it is raised.
    closeButton_->raise();
}

void Sheet::open(QSize cardSize)
{
    const QWidget* host = parentWidget();
    if (isHidden()) {
        // What is open behind the veil can no longer be reached, and would take the Escape that closes the sheet.
        if (host)
            Popover::dismissAllIn(*host->window());
        focusBefore_ = host ? host->window()->focusWidget() : nullptr;
        // The parent's size stays unchanged only if the card fits both ways: 900 x 600 holds 500 x
        // 400, but 500 x 700 would stretch it to 900 x 700 and calls for a dialog.
        const bool fits = host && host->size().expandedTo(cardSize) == host->size();
        setWindowFlags(fits ? Qt::Widget : Qt::Dialog);
        closeButton_->setVisible(fits);
    }
    if (isWindow()) {
        setFixedSize(cardSize);
    } else {
        // Lifts the fixed size of an earlier showing as a dialog, which would hold back the new
        // geometry. There is a host here, since without one the sheet is a window.
        setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(host->rect());
    }
    show();
    raise();
}

void Sheet::dismiss()
{
    // Before hiding, which would make Qt pass the focus on by itself.
    if (focusBefore_ && !isHidden())
        focusBefore_->setFocus();
    hide();
    removePanel();
}

void Sheet::removePanel()
{
    if (QWidget* panel = std::exchange(panel_, nullptr)) {
        panel->hide();
        panelTurned(*panel, false);
    }
}

bool Sheet::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::event(event);

    // Plain keys end here instead of steering the player; the window's shortcuts with a modifier still work.
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Accepting this event makes Qt deliver the key as an ordinary press instead of triggering
        // a shortcut.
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

bool Sheet::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize && !isWindow())
        setGeometry(parentWidget()->rect());
    return false;
}

bool Sheet::focusNextPrevChild(bool next)
{
    if (isHidden())
        return QWidget::focusNextPrevChild(next);

    QWidget* const start = window()->focusWidget() ? window()->focusWidget() : this;
    const auto step = next ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    // The focus chain is a ring through the whole window, so the walk skips what lies outside the
    // sheet and ends where it began if nothing else can take the focus.
    for (QWidget* widget = (start->*step)(); widget != start; widget = (widget->*step)()) {
        if (isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void Sheet::closeEvent(QCloseEvent* event)
{
    // The dialog's title bar closes nothing by itself; it asks just as the button does.
    event->ignore();
    Q_EMIT closeRequested();
}

void Sheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), isWindow() ? background_ : kVeil);
    if (!panel_ || isWindow())
        return;
    paintShadow(painter, card(), theme::kRadiusLarge, kShadowSpread);
    paintRoundedBox(painter, card(), theme::kRadiusLarge, background_);
}

void Sheet::resizeEvent(QResizeEvent*)
{
    arrange();
}

QRect Sheet::card() const
{
    const QSize cardSize(cardWidth_, qRound(cardHeight_.value()));
    // A card of 500 x 400 in a sheet of 900 x 600 starts at (200, 100).
    const QSize room = (size() - cardSize) / 2;
    return {QPoint(room.width(), room.height()), cardSize};
}

void Sheet::arrange()
{
    if (panel_)
        panel_->setGeometry(card());
    closeButton_->move(card().x() + card().width() - kCloseSide - kCloseInset, card().y() + kCloseInset);
    update();
}

} // namespace zv
