/*
 * Paints flat and abstract scenes from simple shapes: a background first, then layers that cover
 * or brighten it. Many effects rest on that order, such as arches made of ever smaller shapes or a
 * ring that passes both behind and in front of a ball. Two helpers, for a tile's motif and for a
 * leafy stem, draw around their own origin and leave place, turn and size to the caller. Chance
 * comes from the canvas's shared dice, so the sequence of draws is part of the picture.
 */
#include "devservice/art/Scenes.h"

#include <array>
#include <cmath>

namespace devservice::scene {
namespace {

/// One square of a tiled pattern, from -1 to 1 both ways.
void motif(Canvas& c, const QColor& ink, const QColor& accent)
{
    switch (c.dice.below(5)) {
    case 0:
        // A radius of 2 reaches far beyond the square. The motif counts on its caller's clip to
        // cut this to a quarter disc.
        c.disc({-1, -1}, 2, ink);
        c.disc({-1, -1}, 1, accent);
        break;
    case 1:
        c.disc({0, 1}, 1, ink);
        c.disc({0, 0}, 0.42, accent);
        break;
    case 2:
        c.disc({0, -1}, 1, ink);
        c.disc({0, 1}, 1, accent);
        break;
    case 3:
        c.fill(curve({-1, 1}, {{{-1, -0.1}, {-0.1, -1}, {1, -1}}, {{1, 0.1}, {0.1, 1}, {-1, 1}}}), ink);
        break;
    default:
        c.disc({0, 0}, 0.8, ink);
    }
}

/// A stem that rises from the origin.
void frond(Canvas& c, const QColor& colour)
{
    const double bend = c.dice.real(-14, 14);
    const double plumpness = c.dice.real(2.4, 5);
    const QPainterPath stem = curve({0, 0}, {{{0, -20}, {bend * 0.4, -38}, {bend, -52}}});
    const QPainterPath leaf =
        curve({0, 0}, {{{-plumpness, -4}, {-plumpness, -10}, {0, -15}}, {{plumpness, -10}, {plumpness, -4}, {0, 0}}});
    c.stroke(stem, colour, 0.6);
    for (int i = 2; i <= 7; ++i) {
        // Leaves stand in pairs at 52 degrees to either side, turned further with the stem's bend,
        // and shrink from 1.01 to 0.66 toward the tip.
        for (const double side : {-52, 52})
            c.at(stem.pointAtPercent(i / 7.0), side + bend * i / 5, 1.15 - 0.07 * i, [&] { c.fill(leaf, colour); });
    }
    c.at(stem.pointAtPercent(1), bend * 2, 0.7, [&] { c.fill(leaf, colour); });
}

} // namespace

void tiles(Canvas& c)
{
    const double side = 25;
    for (double x = 0; x < c.width; x += side) {
        for (double y = 0; y < Canvas::kHeight; y += side) {
            const auto colours = c.dice.shuffled(std::array{c.sky, c.horizon, c.light, c.land, c.shadow});
            // Scaling by half the side makes the tile run from -1 to 1. Only quarter turns are
            // used, so the turned square still fills its place.
            c.at({x + side / 2, y + side / 2}, 90 * c.dice.below(4), side / 2, [&] {
                c.painter.setClipRect(QRectF(-1, -1, 2, 2));
                c.painter.fillRect(QRectF(-2, -2, 4, 4), colours[0]);
                motif(c, colours[1], colours[2]);
            });
        }
    }
}

void rainbow(Canvas& c)
{
    const bool isDark = c.dice.chance(0.4);
    c.fill(isDark ? c.shadow : c.light);
    const double side = c.dice.chance(0.5) ? 1 : -1;
    const QPointF centre(c.focus() + side * 12, 84);
    c.disc({c.focus() - side * 27, 56}, 11, c.land);
    double radius = 42;
    for (const QColor& colour : {isDark ? c.light : c.shadow, c.sky, c.horizon, c.land, isDark ? c.shadow : c.light}) {
        // Each shape covers the inside of the one before and leaves a band 8.2 wide: the radii are
        // 42, 33.8, 25.6, 17.4 and 9.2. The last has the background's colour and so opens the
        // arch. A height of 200 keeps the lower ends out of the picture.
        c.pill({centre.x() - radius, centre.y() - radius, 2 * radius, 200}, colour);
        radius -= 8.2;
    }
}

void record(Canvas& c)
{
    const auto colours = c.dice.shuffled(std::array{c.sky, c.horizon, c.land});
    c.fill(downward(0, colours[0], 100, mix(colours[0], c.shadow, 0.15)));
    const QPointF centre(c.focus() + c.dice.real(-8, 14), 84);
    c.glow(centre + QPointF(2, 3), 62, faded(Qt::black, 0.9));
    QConicalGradient sheen(centre, 20);
    // Only stops 1 and 7 are light, which puts two gleams exactly opposite each other. The first
    // and last stops are both dark, so no seam shows where the circle closes.
    for (int i = 0; i <= 12; ++i)
        sheen.setColorAt(i / 12.0, QColor(i % 6 == 1 ? 0x55565f : 0x17171c));
    c.disc(centre, 44, sheen);
    for (double radius = 18; radius < 43; radius += 1.1)
        c.ring(centre, radius, faded(Qt::black, c.dice.real(0.15, 0.6)), 0.3);
    c.disc(centre, 15, colours[1]);
    c.ring(centre, 12.5, faded(c.light, 0.7), 0.3);
    c.disc(centre, 4.5, colours[2]);
    c.disc(centre, 1.1, c.light);
}

void aura(Canvas& c)
{
    c.fill(downward(0, c.shadow, 100, c.sky));
    for (const QColor& colour : {c.land, c.sky, c.horizon}) {
        const QPointF place = c.anywhere(55, 110);
        c.glow(place, c.dice.real(60, 85), colour);
    }
    const QPointF centre(c.focus(), 68);
    c.disc(centre, 21, downward(47, c.light, 89, faded(c.horizon, 0)));
    // The square makes the gaps widen outward: the radii are 23.2, 29.8, 40.8 and 56.2.
    for (int i = 1; i <= 4; ++i)
        c.ring(centre, 21 + 2.2 * i * i, downward(30, faded(c.light, 0.1), 100, faded(c.light, 0.6 - 0.1 * i)), 0.25);
}

void ribbons(Canvas& c)
{
    c.fill(downward(0, mix(c.shadow, Qt::black, 0.55), 100, c.shadow));
    const Canvas::Profile upper = c.wander(130, 0);
    const Canvas::Profile lower = c.wander(85, 0);
    c.glow({c.focus(), 72}, 60, faded(c.land, 0.55));
    for (int i = 0; i <= 38; ++i) {
        const double share = i / 38.0;
        const auto thread = [&](double x) {
            // Threads blend from the upper wave to the lower one. The upper wave also slides by up
            // to 30 units on the way, so the threads twist like cloth and do not merely fan out.
            return std::lerp(58 + 19 * upper(x + 30 * share), 84 + 22 * lower(x), share);
        };
        c.stroke(c.trace(thread),
                 faded(share < 0.5 ? mix(c.light, c.horizon, 2 * share) : mix(c.horizon, c.sky, 2 * share - 1), 0.85),
                 0.3);
    }
}

void leaves(Canvas& c)
{
    c.fill(c.light);
    c.disc({c.focus() + c.dice.real(-18, 18), 62}, 23, c.horizon);
    for (const QColor& colour : {c.sky, c.land, c.shadow}) {
        for (double x = c.dice.real(0, 25); x < c.width; x += c.dice.real(34, 52)) {
            // Drawn before the call, because the order in which a call's arguments are evaluated
            // is not fixed and the size takes a draw too.
            const double lean = c.dice.real(-18, 18);
            // The roots lie at 106, below the picture, so the bare starts of the stems stay
            // hidden.
            c.at({x, 106}, lean, c.dice.real(0.7, 1.02), [&] { frond(c, colour); });
        }
    }
}

void planet(Canvas& c)
{
    c.fill(downward(0, c.shadow, 100, c.sky));
    c.glow({c.focus() - 25, 90}, 75, faded(c.land, 0.9));
    // With the end of the fade far below the picture, stars at a height of 100 still keep 1 - 100
    // / 170, about 41 percent, of their strength.
    stars(c, 170);
    c.disc({c.focus() - 33, 50}, 2.6, mix(c.light, c.horizon, 0.3));
    c.at({c.focus() + 4, 67}, c.dice.real(-24, -10), 1, [&] {
        const auto rings = [&] {
            for (const double radius : {29.0, 33.0, 35.0, 39.0}) {
                QPainterPath path;
                path.addEllipse({0, 0}, radius, radius * 0.24);
                c.stroke(path, faded(c.light, 1.5 - radius / 32), radius < 30 ? 1.2 : 0.5);
            }
        };
        rings();
        c.glow({0, 0}, 36, faded(c.horizon, 0.5));
        QRadialGradient ball(-8, -11, 34);
        ball.setStops({{0, c.light}, {0.4, c.horizon}, {0.8, c.land}, {1, c.sky}});
        c.disc({0, 0}, 20, ball);
        // The rings are painted whole, then the ball over them, then once more in its lower half
        // only, where they pass in front. The clip ends just beyond the ball, because the rings
        // are translucent and would look denser wherever they were painted twice.
        c.painter.setClipRect(QRectF(-21, 0, 42, 20));
        rings();
    });
}

void streetLights(Canvas& c)
{
    c.fill(downward(0, c.sky, 100, c.land));
    c.glow({c.focus(), 85}, 70, faded(c.horizon, 0.7));
    c.painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = c.many(44); i > 0; --i) {
        const QPointF place = c.anywhere(46, 100);
        const double radius = c.dice.real(2, 9);
        const QColor colour = c.dice.pick(std::array{c.light, c.horizon, QColor(0xff9a4a)});
        QRadialGradient lens(place, radius);
        // Small lights are bright and large ones dim: the rim has 1.9 / 2 = 0.95 at radius 2 and
        // 0.21 at radius 9. A radius below 1.9 would push the opacity over 1.
        lens.setStops({{0, faded(colour, 1.5 / radius)}, {0.86, faded(colour, 1.9 / radius)}, {1, faded(colour, 0)}});
        c.disc(place, radius, lens);
    }
    for (int i = c.many(60); i > 0; --i) {
        const QPointF drop = c.anywhere(-5);
        c.line(drop, drop + QPointF(-1.2, 7), faded(Qt::white, 0.14), 0.2);
    }
    // Ends the brightening mode, so that whatever is painted next covers normally again.
    c.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void chart(Canvas& c)
{
    c.fill(downward(0, c.sky, 100, c.land));
    c.glow({c.width * 0.95, 0}, 85, c.horizon);
    c.glow({0, 105}, 80, faded(c.shadow, 0.75));
    for (int i = 1; i <= 5; ++i)
        c.ring({c.width * 0.92, 6}, 13.0 * i, faded(Qt::white, 0.24 - 0.04 * i), 0.4);
    const Canvas::Profile level = c.wander(40, 1);
    for (double x = 2; x < c.width; x += 5.5) {
        // Heights count downward, so taking off 0.1 * x makes the bars climb to the right, by 10
        // over 100 units, while the profile adds ups and downs.
        const double top = 87 - 0.1 * x + 11 * level(x);
        // At 60 long, a bar whose top lies below 40 runs out of the picture, which hides its lower
        // round end.
        c.pill({x, top, 2.8, 60}, downward(top, faded(c.light, 0.55), 104, faded(c.light, 0.05)));
    }
}

} // namespace devservice::scene
