#pragma once

#include "devservice/Dice.h"
#include "devservice/art/Palettes.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace devservice {

/// A picture being painted. It is 100 units high and `width` wide, whatever its size in pixels, so the numbers in the
/// scenes are drawing coordinates in per cent of the height.
struct Canvas {
    static constexpr double kHeight = 100;
    /// The height of a skyline at each x.
    using Profile = std::function<double(double)>;

    Canvas(QImage& picture, const Palette& palette, qint64 seed);

    [[nodiscard]] QRectF bounds() const { return {0, 0, width, kHeight}; }
    /// So many things to a square picture, and more on a wider one.
    [[nodiscard]] int many(int count) const { return int(count * width / kHeight); }
    /// Where the main thing goes: the middle of a square, right of the middle on a wide picture.
    [[nodiscard]] double focus() const { return kHeight / 2 + (width - kHeight) * 0.85; }
    [[nodiscard]] QPointF anywhere(double top = 0, double bottom = kHeight)
    {
        return {dice.real(0, width), dice.real(top, bottom)};
    }
    /// A smooth wandering line between -1 and 1; `roughness` from 0 to 1 adds crags to it.
    [[nodiscard]] Profile wander(double wavelength, double roughness);
    /// The line y = profile(x) across the picture.
    [[nodiscard]] QPainterPath trace(const Profile& profile) const;

    void fill(const QBrush& brush) { painter.fillRect(bounds(), brush); }
    void fill(const QPainterPath& path, const QBrush& brush) { painter.fillPath(path, brush); }
    void fillBelow(const Profile& profile, const QBrush& brush);
    void polygon(const QPolygonF& corners, const QBrush& brush);
    void oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush);
    void disc(QPointF centre, double radius, const QBrush& brush) { oval(centre, radius, radius, brush); }
    void pill(const QRectF& box, const QBrush& brush);
    void stroke(const QPainterPath& path, const QBrush& brush, double thickness);
    void line(QPointF from, QPointF to, const QBrush& brush, double thickness);
    void ring(QPointF centre, double radius, const QBrush& brush, double thickness);
    /// Light that fades softly from the centre.
    void glow(QPointF centre, double radius, const QColor& colour);
    /// Paints with the origin moved, turned by `degrees` and scaled.
    void at(QPointF origin, double degrees, double scale, const std::function<void()>& paint);

    const QImage& image;
    QPainter painter;
    Dice dice;
    const double width;
    const QColor sky, horizon, light, land, shadow;
};

/// A gradient from one height to another.
[[nodiscard]] QBrush downward(double top, const QColor& above, double bottom, const QColor& below);

/// A cubic Bézier curve from wherever the path is.
struct Bend {
    QPointF leaving, arriving, end;
};
[[nodiscard]] QPainterPath curve(QPointF start, std::initializer_list<Bend> bends);

} // namespace devservice
