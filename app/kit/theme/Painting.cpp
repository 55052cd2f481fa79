#include "app/kit/theme/Painting.h"

#include "app/kit/Theme.h"

#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace zv {
namespace {

/// How far a point lies outside a rounded box; negative inside.
qreal distanceOutside(QPointF point, const QRectF& box, qreal radius)
{
    const qreal dx = std::abs(point.x() - box.center().x()) - (box.width() / 2 - radius);
    const qreal dy = std::abs(point.y() - box.center().y()) - (box.height() / 2 - radius);
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
}

/// A ring of shade for each pixel of distance from the box, fading outwards. Rings, not a filled box: the panel covers
/// the middle. They start under it, so that a lowered shadow has no gap.
///
/// Computed pixel by pixel, since Qt would hand each ring's stroke to its fill threads, and on a busy computer the
/// main thread waited for them many times over.
QImage shadowImage(const QRectF& box, qreal radius, int spread, qreal scale)
{
    constexpr QColor kShade{20, 20, 40};
    constexpr qreal kDarkest = 0.13;
    const qreal corner = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    const QSizeF area = box.size() + QSizeF(2 * spread, 2 * spread);
    QImage image((area * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const int innermost = -spread / 2;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal reach = distanceOutside(QPointF(x + 0.5, y + 0.5) / scale, box, corner);
            const qreal nearness = 1 - (reach + spread / 2.0) / (spread * 1.5);
            const qreal alpha = reach < innermost || reach >= spread ? 0 : 2 * kDarkest * std::pow(nearness, 3);
            line[x] = qPremultiply(qRgba(kShade.red(), kShade.green(), kShade.blue(), qRound(255 * alpha)));
        }
    }
    return image;
}

} // namespace

void paintRoundedBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border)
{
    const qreal inset = border.isValid() ? 0.5 : 0;
    const qreal innerRadius = std::max(0.0, radius - inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
    painter.restore();
}

void paintPill(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border)
{
    paintRoundedBox(painter, rect, std::min(rect.width(), rect.height()) / 2, fill, border);
}

void paintCover(QPainter& painter, const QRectF& rect, const QPixmap& picture, qreal radius)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    // A textured brush gives smooth corners, which a clip path does not.
    const qreal scale = std::max(rect.width() / picture.width(), rect.height() / picture.height());
    const QPointF origin = rect.center() - QPointF(picture.width(), picture.height()) * scale / 2;
    const qreal brushScale = scale * picture.devicePixelRatio();
    QBrush brush(picture);
    brush.setTransform(QTransform(brushScale, 0, 0, brushScale, origin.x(), origin.y()));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void paintInBands(QPainter& painter, const QRect& area, const std::function<void()>& paint)
{
    constexpr int kBandRows = 40; // of device pixels; Qt keeps a fill of fewer than 96 rows on the painting thread
    const int bandHeight = std::max(1, qRound(kBandRows / painter.device()->devicePixelRatio()));
    for (int top = area.top(); top <= area.bottom(); top += bandHeight) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), bandHeight), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

void paintShadow(QPainter& painter, const QRectF& box, qreal radius, int spread)
{
    const qreal scale = painter.device()->devicePixelRatio();
    const QRectF area = box.adjusted(-spread, -spread, spread, spread);
    const QString key = QStringLiteral("zv-shadow-%1x%2-%3-%4-%5")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(radius)
                            .arg(spread)
                            .arg(scale);
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        shadow = QPixmap::fromImage(shadowImage(box.translated(-area.topLeft()), radius, spread, scale));
        QPixmapCache::insert(key, shadow);
    }
    painter.drawPixmap(area.topLeft(), shadow);
}

void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& colour, qreal phase)
{
    constexpr int kFullTurn = 360 * 16;
    constexpr qreal kTrackOpacity = 0.2;
    const qreal stroke = std::max(2.0, rect.width() / 11);
    const QRectF ring = rect.adjusted(stroke, stroke, -stroke, -stroke);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::withAlpha(colour, kTrackOpacity), stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, qRound(-phase * kFullTurn), kFullTurn / 3);
    painter.restore();
}

void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
               Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine | Qt::TextDontClip,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace zv
