#include "app/kit/theme/Painting.h"

#include "app/kit/Theme.h"

#include <QPainter>

namespace zv {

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

void paintShadow(QPainter& painter, const QRectF& box, qreal radius, int spread)
{
    constexpr QColor kShade{20, 20, 40};
    constexpr qreal kDarkest = 0.13;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Rings, not filled boxes: the panel covers the middle. They start under it, so that a lowered shadow has no gap.
    for (int ring = -spread / 2; ring < spread; ++ring) {
        const qreal reach = ring + 0.5;
        const qreal nearness = 1 - (reach + spread / 2.0) / (spread * 1.5);
        const qreal ringRadius = std::max(0.0, radius + reach);
        painter.setPen(theme::withAlpha(kShade, 2 * kDarkest * nearness * nearness * nearness));
        painter.drawRoundedRect(box.adjusted(-reach, -reach, reach, reach), ringRadius, ringRadius);
    }
    painter.restore();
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
