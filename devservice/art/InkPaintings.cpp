/*
 * Paints three scenes from back to front, so that later shapes cover earlier ones. The hills pile
 * up silhouettes that fade at the foot, the blossoms first grow branches and then flower the
 * points these collected, and the waves are rows of overlapping discs. Random values come from the
 * canvas's one set of dice, so a draw that is added or moved changes those after it.
 */
#include "devservice/art/Scenes.h"

#include <cmath>

namespace devservice::scene {
namespace {

void blossom(Canvas& c, QPointF centre, double size)
{
    const QColor petal = mix(c.light, Qt::white, c.dice.real(0.05, 0.6));
    const double turn = c.dice.real(0, 72);
    for (int i = 0; i < 5; ++i)
        c.at(centre, turn + 72 * i, size, [&] { c.oval({0, -0.58}, 0.46, 0.52, faded(petal, 0.92)); });
    c.disc(centre, size * 0.22, QColor(0xf6dc9c));
}

/// Grows a branch, and notes where it could flower.
void branch(Canvas& c, QPointF from, double angle, double thickness, QPolygonF& buds)
{
    // Thickness shrinks to 0.76 of itself with each segment. A branch that starts at 4.2 makes
    // ten, the last about 0.355 thick.
    for (; thickness > 0.35; thickness *= 0.76) {
        const double heading = angle + c.dice.real(-0.45, 0.45);
        const QPointF to = from + QPointF(std::cos(heading), std::sin(heading)) * (3.5 + 3.4 * thickness);
        c.line(from, to, c.shadow, thickness);
        if (thickness < 1.8)
            buds << to;
        // A side branch starts at half the thickness, which ends the recursion. Above 0.8 that
        // half still exceeds 0.35, so the new branch draws at least one segment.
        if (thickness > 0.8 && c.dice.chance(0.8))
            branch(c, to, angle + (c.dice.chance(0.5) ? 0.75 : -0.75), thickness * 0.5, buds);
        from = to;
    }
}

} // namespace

void inkHills(Canvas& c)
{
    c.fill(downward(0, c.sky, 70, c.horizon));
    const QPointF sun(c.focus() + c.dice.real(-22, 5), c.dice.real(32, 42));
    c.disc(sun, 6.5, faded(c.light, 0.9));
    birds(c, sun + QPointF(-12, -9), c.shadow);
    for (int layer = 0; layer < 4; ++layer) {
        const double level = 58 + 8 * layer;
        const Canvas::Profile crags = c.wander(16, 0.8);
        const QColor ink = mix(c.land, c.shadow, layer / 3.0);
        for (double x = c.dice.real(-10, 25); x < c.width + 15; x += c.dice.real(26, 48 + 14 * layer)) {
            const double height = c.dice.real(14, 28);
            const double spread = c.dice.real(9, 16);
            c.fillBelow(
                [&](double at) {
                    // A bell curve: with level 58 and height 20 the top lies near 38 and the foot
                    // near 66. The brush has faded out at level + 5, here 63, so the flat foot
                    // stays unseen.
                    return level + 8 - (height + 8) * std::exp(-std::pow((at - x) / spread, 2)) + 1.6 * crags(at);
                },
                downward(level - height, faded(ink, 0.4 + 0.2 * layer), level + 5, faded(c.land, 0)));
        }
    }
    c.at({c.focus() + c.dice.real(-25, 20), 91}, 0, 1, [&] {
        c.fill(curve({-8, -1.4}, {{{-4, 0}, {4, 0}, {8, -1.6}}, {{5, 1.8}, {-5, 1.8}, {-8, -1.4}}}), c.shadow);
        c.oval({2, -1.6}, 1, 1.8, c.shadow);
        c.polygon({{0.1, -3.2}, {2, -4.6}, {3.9, -3.2}}, c.shadow);
        c.line({1.4, -2}, {-9, -6.5}, c.shadow, 0.2);
        c.oval({0, 2.4}, 11, 0.22, faded(c.land, 0.6));
    });
}

void blossoms(Canvas& c)
{
    c.fill(downward(0, mix(c.sky, c.land, 0.2), 100, c.sky));
    c.disc({c.focus() - 8, 56}, 28, mix(c.horizon, Qt::white, 0.4));
    QPolygonF buds;
    const double start = c.width > Canvas::kHeight ? c.focus() - 45 : -3;
    branch(c, {start, c.width > Canvas::kHeight ? 103.0 : 88.0}, -0.62, 4.2, buds);
    branch(c, {start + 14, 103}, -0.25, 3.4, buds);
    for (const QPointF bud : buds) {
        c.disc(bud + QPointF{c.dice.real(-3, 3), c.dice.real(-3, 3)}, 0.65, c.light);
        if (c.dice.chance(0.5))
            blossom(c, bud, c.dice.real(1.7, 3));
    }
}

void waves(Canvas& c)
{
    c.fill(downward(0, c.sky, 60, c.horizon));
    c.disc({c.focus() + c.dice.real(-20, 5), 54}, 17, c.light);
    for (int row = 0; row < 9; ++row) {
        const QColor colour = mix(c.land, c.shadow, row / 8.0);
        for (double x = row % 2 * 10.0; x < c.width + 10; x += 20) {
            for (int band = 0; band < 4; ++band) {
                // The pale disc is half a unit wider than the coloured one above it, which leaves
                // a thin rim. Rows go down the picture, and each covers the lower part of the one
                // before.
                c.disc({x, 70 + 5.0 * row}, 10.6 - 2.5 * band, c.horizon);
                c.disc({x, 70 + 5.0 * row}, 10.1 - 2.5 * band, colour);
            }
        }
    }
}

} // namespace devservice::scene
