/*
 * Paints a plain background and keeps a separate shadow widget beside the view. The shadow is a
 * sibling, not a child, because a child would be clipped to the view; so event() calls
 * renderShadow whenever the view moves, resizes, shows, hides, restacks or changes parent.
 */
#include "app/kit/views/ZVView.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kShadowFade = 8;
constexpr QColor kShadowColour{0, 0, 0, 36};

/// A shade that deepens from its left edge; its view covers all the rest.
class SideShadow : public QWidget {
public:
    explicit SideShadow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient shade(0, 0, kShadowFade, 0);
        shade.setStops({{0, Qt::transparent}, {1, kShadowColour}});
        QPainter(this).fillRect(rect(), shade);
    }
};

} // namespace

ZVView::~ZVView()
{
    // The shadow belongs to the view's parent, so it would outlive the view. The QPointer is null
    // if it has already gone.
    delete shadowLayer_;
}

void ZVView::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    // The attribute promises Qt that each pixel gets painted, which holds only for a fully opaque
    // colour.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void ZVView::setNeedsShadow(bool needs)
{
    needsShadow_ = needs;
    renderShadow();
}

void ZVView::setShadowOffset(QPoint offset)
{
    shadowOffset_ = offset;
    renderShadow();
}

void ZVView::renderShadow()
{
    const bool wanted = needsShadow_ && !isWindow() && !isHidden();
    // Deleting also clears the QPointer, so the test below creates a new shadow under the current
    // parent.
    if (shadowLayer_ && (!wanted || shadowLayer_->parentWidget() != parentWidget()))
        delete shadowLayer_;
    if (!wanted)
        return;
    if (!shadowLayer_)
        shadowLayer_ = new SideShadow(parentWidget());
    shadowLayer_->setGeometry(geometry().translated(shadowOffset_));
    shadowLayer_->stackUnder(this);
    shadowLayer_->show();
}

bool ZVView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        renderShadow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ZVView::paintEvent(QPaintEvent*)
{
    if (backgroundColor_.isValid())
        QPainter(this).fillRect(rect(), backgroundColor_);
}
