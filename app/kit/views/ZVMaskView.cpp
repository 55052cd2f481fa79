/*
 * Lays a view over its parent that stops mouse events from going further up, and keeps a view at
 * its parent's size through an event filter. The view owns that filter as a child object, so the
 * two end together.
 */
#include "app/kit/views/ZVMaskView.h"

#include <QMouseEvent>

namespace {

class SizeFollower : public QObject {
public:
    explicit SizeFollower(QWidget& view) : QObject(&view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = static_cast<QWidget*>(parent());
        // After a change of parent the old one's resizes are ignored, and the new one is followed
        // only once fillParent is called again.
        if (event->type() == QEvent::Resize && watched == view->parent())
            view->setGeometry(view->parentWidget()->rect());
        return false;
    }
};

} // namespace

ZVMaskView::ZVMaskView(QWidget* parent) : ZVView(parent)
{
    setBlockResponderChain(true);
    zv::fillParent(*this);
}

void ZVMaskView::mousePressEvent(QMouseEvent* event)
{
    // A copy, since the block usually takes the mask away.
    if (const auto onClick = onClick_; onClick && event->button() & (Qt::LeftButton | Qt::RightButton))
        onClick();
}

void zv::fillParent(QWidget& view)
{
    if (QWidget* parent = view.parentWidget()) {
        view.setGeometry(parent->rect());
        parent->installEventFilter(new SizeFollower(view));
    }
}
