#include "devservice/art/Canvas.h"

#include <array>
#include <cmath>
#include <numbers>

namespace devservice {

Canvas::Canvas(QImage& picture, const Palette& palette, qint64 seed)
    : image(picture), painter(&picture), dice(seed), width(kHeight * picture.width() / picture.height()),
      sky(palette.sky), horizon(palette.horizon), light(palette.light), land(palette.land), shadow(palette.shadow)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(picture.height() / kHeight, picture.height() / kHeight);
}

Canvas::Profile Canvas::wander(double wavelength, double roughness)
{
    std::array<double, 6> phases{};
    for (double& phase : phases)
        phase = dice.real(0, 2 * std::numbers::pi);
    return [=](double x) {
        double sum = 0;
        double total = 0;
        double angle = 2 * std::numbers::pi * x / wavelength;
        double weight = 1;
        for (const double phase : phases) {
            // Crags are the same wave with its crests pinched to a point.
            const double wave = std::sin(angle + phase);
            sum += weight * std::lerp(wave, std::asin(wave) * 2 / std::numbers::pi, roughness);
            total += weight;
            angle *= 1.93;
            weight *= 0.22 + 0.3 * roughness;
        }
        return sum / total;
    };
}

QPainterPath Canvas::trace(const Profile& profile) const
{
    QPainterPath path({-1, profile(-1)});
    for (double x = -0.5; x < width + 1; x += 0.5)
        path.lineTo(x, profile(x));
    return path;
}

void Canvas::fillBelow(const Profile& profile, const QBrush& brush)
{
    QPainterPath path = trace(profile);
    path.lineTo(width + 1, kHeight + 1);
    path.lineTo(-1, kHeight + 1);
    fill(path, brush);
}

void Canvas::polygon(const QPolygonF& corners, const QBrush& brush)
{
    painter.setBrush(brush);
    painter.drawPolygon(corners);
}

void Canvas::oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(centre, radiusX, radiusY);
}

void Canvas::pill(const QRectF& box, const QBrush& brush)
{
    const double radius = std::min(box.width(), box.height()) / 2;
    painter.setBrush(brush);
    painter.drawRoundedRect(box, radius, radius);
}

void Canvas::stroke(const QPainterPath& path, const QBrush& brush, double thickness)
{
    painter.strokePath(path, QPen(brush, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::line(QPointF from, QPointF to, const QBrush& brush, double thickness)
{
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, brush, thickness);
}

void Canvas::ring(QPointF centre, double radius, const QBrush& brush, double thickness)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    stroke(path, brush, thickness);
}

void Canvas::glow(QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient gradient(centre, radius);
    for (int step = 0; step <= 10; ++step) {
        const double distance = step / 10.0;
        gradient.setColorAt(distance, faded(colour, colour.alphaF() * std::pow(1 - distance * distance, 3)));
    }
    disc(centre, radius, gradient);
}

void Canvas::at(QPointF origin, double degrees, double scale, const std::function<void()>& paint)
{
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    paint();
    painter.restore();
}

QBrush downward(double top, const QColor& above, double bottom, const QColor& below)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, above}, {1, below}});
    return gradient;
}

QPainterPath curve(QPointF start, std::initializer_list<Bend> bends)
{
    QPainterPath path(start);
    for (const Bend& bend : bends)
        path.cubicTo(bend.leaving, bend.arriving, bend.end);
    return path;
}

} // namespace devservice
