#include "app/shell/mini/ContentView.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "platform/Compositor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRadius = zv::theme::kRadiusLarge;
constexpr qreal kRimOpacity = 0.12;

QPainterPath outlineOf(const QRect& rect)
{
    QPainterPath outline;
    outline.addRoundedRect(rect, kRadius, kRadius);
    return outline;
}

/// Lies over everything in the window, draws the hairline that parts it from a dark desktop, and wipes the corners
/// unless the window's shape leaves them out.
class Rim : public QWidget {
public:
    explicit Rim(QWidget* window) : QWidget(window) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        zv::paintRoundedBox(painter, rect(), kRadius, {}, zv::theme::withAlpha(zv::theme::kOnDark, kRimOpacity));
        if (!window()->mask().isEmpty())
            return;
        QPainterPath corners = outlineOf(rect());
        corners.addRect(rect());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
};

} // namespace

ContentView::ContentView()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), rim_(new Rim(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The listener usually works in another program meanwhile.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void ContentView::showEvent(QShowEvent*)
{
    isTranslucent_ = zv::windowsCanBeTranslucent();
    rim_->raise();
    updateShape();
}

void ContentView::resizeEvent(QResizeEvent*)
{
    updateShape();
}

void ContentView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kBackground);
}

void ContentView::updateShape()
{
    rim_->setGeometry(rect());
    // Away from its edges the rim is clear, and what moves there need not repaint it.
    rim_->setMask(QRegion(rect()) - rect().adjusted(kRadius, 1, -kRadius, -1) -
                  rect().adjusted(1, kRadius, -1, -kRadius));
    setMask(isTranslucent_ ? QRegion() : QRegion(outlineOf(rect()).toFillPolygon().toPolygon()));
}
