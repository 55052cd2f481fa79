/*
 * Opens a rounded panel beside an anchor and closes it again, keeping a list of the popovers that
 * are open. Showing adopts the anchor's window as host, works out frame and outline, and hands
 * both to the panel, which floats itself and lays a separate shadow beneath. The host has to be
 * adopted before placing, since placing measures it. Clicks, wheel turns, Escape and changes to
 * the window all lead to one dismissal, which does nothing when the popover is already closed.
 */
#include "app/kit/overlays/Popover.h"

#include "app/kit/overlays/Floating.h"
#include "app/kit/theme/Painting.h"
#include "app/kit/theme/QuartzPath.h"
#include "platform/Dispatch.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace zv {
namespace {

constexpr int kArrowHeight = 7;
constexpr int kArrowHalfWidth = 8;
constexpr int kEdgeMargin = 6;
constexpr int kShadowSpread = 16;
constexpr int kShadowDrop = 3;
constexpr int kCornerRadius = 8;

/// A view of its own behind the panel, so that clicks on the shadow reach what lies under it.
class Shadow : public QWidget {
public:
    explicit Shadow(QWidget* host) : QWidget(host) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    // Room for the blur on each side: `present` grows the shadow's geometry by these margins, and
    // painting takes them off again to find the body.
    static constexpr QMargins kMargins{kShadowSpread, kShadowSpread, kShadowSpread, kShadowSpread};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintShadow(painter, rect().marginsRemoved(kMargins), kCornerRadius, kShadowSpread);
    }
};

/// Where a panel of this size goes: on the given side of the anchor, pushed sideways to stay within the bounds.
QRect panelRect(QSize size, const QRect& anchor, const QRect& bounds, Popover::Side side,
                const Popover::Options& options)
{
    // Centred unless the options name an edge. An anchor at x 100, 40 wide, and a panel 200 wide
    // give 100 + (40 - 200) / 2 = 20.
    int x = anchor.x() + (anchor.width() - size.width()) / 2;
    if (options.alignment & Qt::AlignLeft)
        x = anchor.x();
    else if (options.alignment & Qt::AlignRight)
        x = anchor.x() + anchor.width() - size.width();
    // The left limit is applied last, so a panel wider than the bounds keeps its left edge in
    // view. With bounds from 0 to 800 and a width of 200, x stays between 6 and 594.
    x = std::max(bounds.x() + kEdgeMargin, std::min(x, bounds.x() + bounds.width() - kEdgeMargin - size.width()));
    const int y = side == Popover::Side::Below ? anchor.y() + anchor.height() + options.gap
                                               : anchor.y() - options.gap - size.height();
    return {QPoint(x, y), size};
}

/// The popovers that are open, whose watchers would each take the next Escape.
QList<Popover*>& shownPopovers()
{
    // These are raw pointers, so a popover has to leave the list when it is dismissed, when its
    // host is destroyed and when it goes itself.
    static QList<Popover*> popovers;
    return popovers;
}

} // namespace

// Parents the content and paints the outline behind it. The popover's unique_ptr owns it even
// while a host is its Qt parent, so a dying host has to let go of it first.
class Popover::Panel : public QWidget {
public:
    // The shadow is a child of the host, not of the panel, so the panel deletes it. If the host
    // went first, the QPointer is null and this does nothing.
    ~Panel() override { delete shadow_; }

    void present(QWidget& host, const QRect& screenRect, const QRect& body, const QPainterPath& outline,
                 const QColor& background)
    {
        outline_ = outline;
        background_ = background;
        floatOver(*this, &host, screenRect, outline);
        update();
        // The old shadow may belong to an earlier host, so each call starts afresh. This comes
        // after floating, which decides whether the panel is a window and where it lies.
        delete shadow_;
        if (isWindow())
            return;
        shadow_ = new Shadow(&host);
        // The body is in the panel's coordinates; adding the panel's position turns them into the
        // host's.
        shadow_->setGeometry(body.translated(x(), y() + kShadowDrop).marginsAdded(Shadow::kMargins));
        shadow_->stackUnder(this);
        shadow_->show();
    }

    void withdraw()
    {
        delete shadow_;
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Lightness runs from 0 to 255. The rim is mixed with white on a dark panel and with black
        // on a light one, so that it stands out from either.
        const bool isDark = background_.lightness() < 128;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme::mix(background_, isDark ? Qt::white : Qt::black, 0.1));
        painter.setBrush(background_);
        painter.drawPath(outline_);
    }

private:
    QPainterPath outline_;
    QColor background_;
    QPointer<Shadow> shadow_;
};

Popover::Popover(QWidget* content, Options options, QObject* parent)
    : QObject(parent), content_(content), options_(options), panel_(std::make_unique<Panel>())
{
    content->setParent(panel_.get());
    content->show();
    const auto dismissIfOutside = [this](QPoint screenPosition) {
        if (!rectOnScreen(*panel_).contains(screenPosition))
            dismiss();
    };
    // A press on the anchor is left alone: closing here would let the anchor's `toggle` find the
    // popover closed and open it again. The helper is captured by copy, as it ends with the
    // constructor.
    connect(&clicks_, &ClickWatcher::pressed, this, [=, this](QPoint screenPosition) {
        if (!anchorOnScreen_.contains(screenPosition))
            dismissIfOutside(screenPosition);
    });
    connect(&clicks_, &ClickWatcher::wheelTurned, this, [=, this](QPoint screenPosition) {
        if (options_.closesOnAnyWheel)
            dismiss();
        else if (options_.closesOnWheel)
            dismissIfOutside(screenPosition);
    });
    connect(&clicks_, &ClickWatcher::escapePressed, this, &Popover::dismiss);
}

// Destroying an open popover emits no `dismissed` and hands back no focus.
Popover::~Popover()
{
    shownPopovers().removeOne(this);
}

void Popover::show(QWidget* anchor, const QRect& anchorRect)
{
    if (!anchor || !content_)
        return;
    adoptHost(*anchor->window());
    // Kept in screen coordinates, to compare with clicks. It is not updated when the window moves,
    // which is one reason why a move closes the popover.
    anchorOnScreen_ = anchorRect.isNull() ? rectOnScreen(*anchor)
                                          : QRect(anchor->mapToGlobal(anchorRect.topLeft()), anchorRect.size());
    place();
    // If it is already open, placing it anew was all there was to do. The remembered focus and the
    // list entry belong to the first opening.
    if (std::exchange(isShown_, true))
        return;
    focusBefore_ = host_->focusWidget();
    clicks_.setWatching(true);
    shownPopovers().append(this);
    Q_EMIT shown();
}

void Popover::place()
{
    const QSize hint = content_->sizeHint();
    // A plain widget without a layout has no valid hint, so its current size counts. The limits
    // come after the hint, which lets a fixed size win.
    const QSize contentSize = (hint.isValid() ? hint : content_->size())
                                  .expandedTo(content_->minimumSize())
                                  .boundedTo(content_->maximumSize());
    const int arrowHeight = options_.arrow ? kArrowHeight : 0;
    const QSize size = contentSize + QSize(0, arrowHeight);

    Side side = options_.side;
    QRect frame = panelRect(size, anchorOnScreen_, rectOnScreen(*host_), side, options_);
    if (const std::optional<QPoint> inset = options_.windowCornerInset) {
        const QRect window = rectOnScreen(*host_);
        side = Side::Below;
        // With a window at x 0, 1000 wide, an inset of (20, 50) and a panel 300 wide, the left
        // edge lies at 1000 - 20 - 300 = 680.
        frame = QRect(QPoint(window.x() + window.width() - inset->x() - size.width(), window.y() + inset->y()), size);
    } else if (!rectOnScreen(*host_).contains(frame)) {
        // Outside the window the screen sets the bounds, and the side flips only if the panel
        // would run past the screen's edge there.
        const QRect screen = host_->screen()->availableGeometry();
        frame = panelRect(size, anchorOnScreen_, screen, side, options_);
        if (side == Side::Above ? frame.top() < screen.top() : frame.bottom() > screen.bottom()) {
            side = side == Side::Above ? Side::Below : Side::Above;
            frame = panelRect(size, anchorOnScreen_, screen, side, options_);
        }
    }

    const QRect body(QPoint(0, side == Side::Below ? arrowHeight : 0), contentSize);
    // Half a pixel in, so that the one-pixel rim covers whole pixels instead of blurring over two.
    const QRectF edge = QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(edge, kCornerRadius, kCornerRadius);
    if (options_.arrow) {
        constexpr qreal kClearance = kCornerRadius + kArrowHalfWidth;
        const qreal wanted = QRectF(anchorOnScreen_).center().x() - frame.x();
        // The tip aims at the anchor's centre even when the panel was pushed sideways, but keeps 8
        // + 8 = 16 pixels from either end, clear of the round corners. In a panel 200 wide it
        // stays between 16 and 184.
        const qreal x = std::max(kClearance, std::min(wanted, frame.width() - kClearance));
        // The base reaches a pixel into the body, so that the union leaves no line between them.
        const qreal base = side == Side::Below ? edge.top() + 1 : edge.bottom() - 1;
        const qreal tip = side == Side::Below ? 0.5 : frame.height() - 0.5;
        QPainterPath arrow;
        arrow.addPolygon(QPolygonF({{x - kArrowHalfWidth, base}, {x, tip}, {x + kArrowHalfWidth, base}}));
        outline = outline.united(quartzPath(arrow));
    }
    content_->setGeometry(body);
    panel_->present(*host_, frame, body, outline, options_.background);
}

void Popover::toggle(QWidget* anchor)
{
    if (isShown_)
        dismiss();
    else
        show(anchor);
}

void Popover::dismiss()
{
    // The flag falls before anything else, so a second cause that arrives during the closing
    // returns here.
    if (!std::exchange(isShown_, false))
        return;
    shownPopovers().removeOne(this);
    clicks_.setWatching(false);
    // Hiding would hand the focus to whichever control comes next, such as the search field.
    if (panel_->isAncestorOf(host_->focusWidget()))
        (focusBefore_ && !panel_->isAncestorOf(focusBefore_) ? focusBefore_ : host_)->setFocus();
    panel_->withdraw();
    Q_EMIT dismissed();
}

void Popover::dismissAllIn(const QWidget& window)
{
    // Walks a copy, because each dismissal removes an entry from the list itself.
    for (Popover* popover : QList(shownPopovers())) {
        if (popover->host_ == &window)
            popover->dismiss();
    }
}

void Popover::adoptHost(QWidget& host)
{
    if (host_ == &host)
        return;
    if (host_) {
        host_->removeEventFilter(this);
        host_->disconnect(this);
    }
    host_ = &host;
    host.installEventFilter(this);
    // The content outlives a window that it was once shown in. The popover leaves the list of those open, where being
    // shown again would list it twice and its going would leave it behind.
    connect(&host, &QObject::destroyed, this, [this] {
        // Not a `dismiss`, which would set the focus in a window that is being destroyed. Qt emits
        // `destroyed` before it deletes the children, so detaching the panel here keeps it from
        // being deleted along with the host.
        isShown_ = false;
        shownPopovers().removeOne(this);
        clicks_.setWatching(false);
        panel_->setParent(nullptr);
    });
}

bool Popover::eventFilter(QObject*, QEvent* event)
{
    if (!isShown_)
        return false;
    const QEvent::Type type = event->type();
    // A dialog over the window leaves the panel out of reach, and the first Escape meant for the dialog would close it.
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowBlocked ||
        (type == QEvent::WindowDeactivate && panel_->isWindow()))
        dismiss();
    else if (type == QEvent::Hide) // later, since a window also hides while it is being destroyed
        postToMain(this, [this] {
            // A minimised window still counts as visible in Qt, hence the second test.
            if (host_ && (!host_->isVisible() || host_->isMinimized()))
                dismiss();
        });
    return false;
}

} // namespace zv
