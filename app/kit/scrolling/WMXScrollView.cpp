/*
 * Scrolls a document and an optional load-more footer by moving them as children of the viewport.
 * tile() works out the scroll range from their heights and must follow any change of size;
 * placeContents() then positions both from the scroll bar's value. Scrolling by the user passes
 * through didLiveScroll(), which restarts a short timer, and once that runs out didEndLiveScroll()
 * decides whether the footer starts loading.
 */
#include "app/kit/scrolling/WMXScrollView.h"

#include "app/kit/scrolling/Forwarding.h"
#include "app/kit/scrolling/QRLFooterView.h"
#include "app/kit/scrolling/WMXScroller.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

using FooterState = QRLFooterView::State;

constexpr int kLineStep = 40;
constexpr int kNearEnd = 20;
/// A wheel or a key has no end of scrolling, so this much quiet counts as one.
constexpr std::chrono::milliseconds kRestTime{150};
/// Room left around a control that comes into view, so that its face is not cut by the edge.
constexpr QMargins kRevealMargins{0, 12, 0, 12};

} // namespace

WMXScrollView::WMXScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must come before the settings and the connection below, because it deletes the bar that was
    // there.
    setVerticalScrollBar(new WMXScroller);
    verticalScrollBar()->setSingleStep(kLineStep);
    // A whole pane shows no face of its own when it has the keyboard, so the tab key passes it by; a click still gives
    // it the scrolling keys.
    setFocusPolicy(Qt::ClickFocus);
    // The signal comes with user actions and with the steps of a wheel glide, but not with
    // setValue(), so setContentOffset() never starts a load by itself.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &WMXScrollView::didLiveScroll);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only the keys' way: a click lands on what is in view already.
        if (now && document_ && document_->isAncestorOf(now) && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            reveal(QRect(now->mapTo(document_, QPoint()), now->size()) + kRevealMargins);
    });
}

void WMXScrollView::setDocumentView(QWidget* document)
{
    if (document == document_)
        return;
    delete document_;
    document_ = document;
    // A fixed height was meant for the former document.
    documentHeight_.reset();
    if (document) {
        document->setParent(viewport());
        document->installEventFilter(this);
        // The document also covers the strip where the footer lies, so it has to stay underneath.
        document->lower();
        document->show();
    }
    tile();
}

void WMXScrollView::setDocumentHeight(int height)
{
    documentHeight_ = height;
    tile();
}

int WMXScrollView::contentOffset() const
{
    return verticalScrollBar()->value();
}

void WMXScrollView::setContentOffset(int offset)
{
    verticalScrollBar()->setValue(offset);
}

void WMXScrollView::setLzp_footer(QRLFooterView* footer)
{
    if (footer == footer_)
        return;
    delete footer_;
    footer_ = footer;
    if (footer) {
        footer->setParent(viewport());
        footer->installEventFilter(this);
        footer->show();
    }
    tile();
}

QRLFooterView* WMXScrollView::lzp_footer() const
{
    return footer_;
}

int WMXScrollView::wantedHeight() const
{
    // A height set by hand wins over the document's own; with neither there is nothing to scroll.
    if (documentHeight_ || !document_)
        return documentHeight_.value_or(0);
    const int height = document_->hasHeightForWidth() ? document_->heightForWidth(viewport()->width())
                                                      : document_->sizeHint().height();
    return std::max(height, document_->minimumHeight());
}

void WMXScrollView::tile()
{
    // isHidden() and not isVisible(): a footer counts even while the view itself is not on screen
    // yet.
    const int footerRoom = footer_ && !footer_->isHidden() ? QRLFooterView::kHeight : 0;
    verticalScrollBar()->setPageStep(viewport()->height());
    // With a document of 1000, a footer and a viewport of 600, the range is 0 to 1000 + 50 - 600 =
    // 450.
    verticalScrollBar()->setRange(0, std::max(0, wantedHeight() + footerRoom - viewport()->height()));
    // Needed here because a new range leads to scrollContentsBy() only when it changes the value.
    placeContents();
    visibleAreaChanged();
}

void WMXScrollView::placeContents()
{
    const int width = viewport()->width();
    // The full height of the contents: 450 + 600 = 1050 in the case above. When everything fits,
    // the maximum is 0 and this is the viewport's height, which stretches a short document to fill
    // the view and puts the footer at the bottom.
    const int height = verticalScrollBar()->maximum() + viewport()->height();
    if (document_)
        document_->setGeometry(0, -contentOffset(), width, height);
    if (footer_)
        footer_->setGeometry(0, height - QRLFooterView::kHeight - contentOffset(), width, QRLFooterView::kHeight);
}

bool WMXScrollView::viewportEvent(QEvent* event)
{
    // A document whose size hint changes posts a LayoutRequest to its parent, the viewport.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        tile();
    return QAbstractScrollArea::viewportEvent(event);
}

bool WMXScrollView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Showing or hiding the footer changes the room it takes in the range.
    if (watched == footer_ && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        tile();
    return QAbstractScrollArea::eventFilter(watched, event);
}

// The deltas are not needed, as the positions are set afresh from the bar's value.
void WMXScrollView::scrollContentsBy(int, int)
{
    placeContents();
    visibleAreaChanged();
}

void WMXScrollView::keyPressEvent(QKeyEvent* event)
{
    // Left and right belong to the player.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        QAbstractScrollArea::keyPressEvent(event);
    else if (!zv::scrollForKey(*this, *event))
        event->ignore();
}

void WMXScrollView::reveal(const QRect& area)
{
    const int top = contentOffset();
    const int bottom = top + viewport()->height();
    if (area.top() < top)
        setContentOffset(area.top());
    else if (area.bottom() >= bottom)
        setContentOffset(std::min(area.top(), area.bottom() + 1 - viewport()->height()));
}

void WMXScrollView::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
    didLiveScroll(); // also when there was nowhere left to go
}

void WMXScrollView::didLiveScroll()
{
    const QScrollBar& bar = *verticalScrollBar();
    // Only a knob held at the very end counts as pulling; the wheel and the keys go from Idle
    // straight to loading.
    if (footer_ && footer_->state() == FooterState::Idle && bar.isSliderDown() && bar.sliderPosition() >= bar.maximum())
        footer_->setState(FooterState::Pulling);
    rest_.startOnce(kRestTime, [this] { didEndLiveScroll(); });
}

void WMXScrollView::didEndLiveScroll()
{
    // The knob is still held, so wait another round; loading starts only after it is let go.
    if (verticalScrollBar()->isSliderDown())
        return didLiveScroll();
    // A load under way is not started twice, and NoMoreData lasts until the page sets another
    // state. Failed is let through, so scrolling to the end again retries.
    if (!footer_ || footer_->isHidden() || footer_->state() == FooterState::Refreshing ||
        footer_->state() == FooterState::NoMoreData)
        return;
    // With a maximum of 450 this holds from 431 on. With nothing to scroll, 0 > -20 holds too, so
    // a wheel turn over a short page loads more.
    if (contentOffset() > verticalScrollBar()->maximum() - kNearEnd)
        footer_->setState(FooterState::Refreshing);
    else if (footer_->state() == FooterState::Pulling)
        footer_->setState(FooterState::Idle);
}
