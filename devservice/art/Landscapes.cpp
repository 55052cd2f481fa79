/*
 * Paints landscapes from back to front, since later shapes cover earlier ones. Most scenes start
 * with skyWithSun, and some use the point it returns to place birds, a boat or the light on the
 * water; nearer layers then take their colours from atDepth. Heights count downward, from 0 at the
 * top to about 100 at the foot. Random values come from the canvas's shared dice, so a draw that
 * is added, dropped or moved changes those after it.
 */
#include "devservice/art/Scenes.h"

#include <cmath>

namespace devservice::scene {
namespace {

/// Paints the sky with its sun or moon, and answers where that is.
QPointF skyWithSun(Canvas& c, double horizon, double sunHeight)
{
    c.fill(downward(0, c.sky, horizon, c.horizon));
    // Stars come out only under a dark sky, and are painted before the sun or moon so that its
    // disc can cover those behind it.
    if (c.sky.lightnessF() < 0.25)
        stars(c, horizon);
    const QPointF sun(c.focus() + c.dice.real(-20, 20), sunHeight);
    const double radius = c.dice.real(7, 13);
    c.glow(sun, 4.5 * radius, faded(c.light, 0.4));
    c.disc(sun, radius, c.light);
    return sun;
}

/// Things pale into the horizon with distance; `nearness` runs from 0 to 1.
QColor atDepth(const Canvas& c, double nearness)
{
    // The two halves join at the pure land colour: toward 0.5 the first share reaches 0.35 + 0.65
    // = 1, and there the second starts at 0. Even at 0 a layer holds 35 percent of the land colour
    // and so stands out from the horizon.
    return nearness < 0.5 ? mix(c.horizon, c.land, 0.35 + 1.3 * nearness) : mix(c.land, c.shadow, 2 * nearness - 1);
}

void streaks(Canvas& c, double top, double bottom)
{
    for (int i = c.many(4); i > 0; --i) {
        const QPointF place = c.anywhere(top, bottom);
        const double length = c.dice.real(14, 30);
        c.pill({place.x() - length / 2, place.y(), length, 2}, faded(mix(c.horizon, Qt::white, 0.5), 0.4));
        // Runs from 0.2 lengths left of the centre to 0.6 right of it, while the upper bar spans
        // 0.5 both ways, so the pair looks staggered.
        c.pill({place.x() - length / 5, place.y() + 2, length * 0.8, 1.6}, faded(mix(c.horizon, Qt::white, 0.5), 0.28));
    }
}

void water(Canvas& c, double top, double sunX)
{
    c.painter.fillRect(QRectF(0, top, c.width, 100), downward(top, mix(c.horizon, c.land, 0.6), 108, c.shadow));
    for (int i = c.many(46); i > 0; --i) {
        const QPointF place = c.anywhere(top + 1);
        c.pill({place, QSizeF(2 + (place.y() - top) * c.dice.real(0.1, 0.4), 0.35)}, faded(c.horizon, 0.28));
    }
    // The glitter spreads, thickens and fades toward the viewer. Its opacity would reach zero some
    // 35 units below `top`: from a waterline at 64 the last row lies near 97 with about 0.06 left,
    // so a much higher waterline needs a slower fade.
    for (double y = top + 0.7; y < 100; y += 1.1 + (y - top) * 0.07) {
        const double half = c.dice.real(3, 9) + (y - top) * 0.12;
        const double x = sunX + c.dice.real(-2.5, 2.5);
        c.pill({x - half, y, 2 * half, 0.5 + (y - top) * 0.02}, faded(c.light, 0.85 - (y - top) * 0.024));
    }
}

void pine(Canvas& c, QPointF foot, double height, const QBrush& brush)
{
    QPolygonF left{{foot.x(), foot.y() - height}};
    QPolygonF right;
    for (int tier = 1; tier <= 6; ++tier) {
        const double y = foot.y() - height * (1 - tier / 6.0);
        const double reach = height * (0.025 + 0.034 * tier);
        left << QPointF(foot.x() - reach, y) << QPointF(foot.x() - reach * 0.45, y - height * 0.02);
        // The left side is listed from the tip down and the right side from the foot up, so that
        // joining the two lists gives one outline that runs around the tree without crossing
        // itself.
        right.prepend({foot.x() + reach, y});
        right.prepend({foot.x() + reach * 0.45, y - height * 0.02});
    }
    c.polygon(left + right, brush);
}

void treeLine(Canvas& c, double level, double height, const QBrush& brush)
{
    const Canvas::Profile ground = c.wander(130, 0);
    // The ground follows the same profile as the trees' feet but lies a tenth of `height` higher,
    // which buries the lowest part of the trunks and leaves no gaps beneath them.
    c.fillBelow([&](double x) { return level + 5 * ground(x) - height * 0.1; }, brush);
    for (double x = -2; x < c.width + 4; x += height * c.dice.real(0.14, 0.4))
        pine(c, {x, level + 5 * ground(x)}, height * c.dice.real(0.6, 1.1), brush);
}

void ridge(Canvas& c, double level, double height, double roughness, const QBrush& brush)
{
    const Canvas::Profile line = c.wander(c.dice.real(55, 95), roughness);
    c.fillBelow([&](double x) { return level + height * line(x); }, brush);
}

void cloudBank(Canvas& c, double level, const QColor& colour)
{
    QPainterPath bank;
    // Circles and rectangle overlap. The default odd-even rule would cut holes where they do.
    bank.setFillRule(Qt::WindingFill);
    bank.addRect(0, level + 3, c.width, 100);
    for (double x = -4; x < c.width + 10; x += c.dice.real(7, 12)) {
        const double radius = c.dice.real(6, 11);
        bank.addEllipse({x, level + 3 + c.dice.real(0, 4)}, radius, radius);
    }
    // The highest puff possible has its centre at level + 3 and a radius of 11, so it reaches
    // level - 8, where the gradient begins.
    c.fill(bank, downward(level - 8, colour, level + 22, mix(colour, c.land, 0.4)));
}

void balloon(Canvas& c)
{
    // Heights are fixed and only the half width varies, so the three nested shapes meet at the
    // crown and share the mouth's height. That makes them read as the stripes of one round
    // balloon.
    const auto envelope = [](double half) {
        return curve({-half * 0.24, 13}, {{{-half * 0.6, 8}, {-half, 5}, {-half, 0}},
                                          {{-half, -13.5}, {half, -13.5}, {half, 0}},
                                          {{half, 5}, {half * 0.6, 8}, {half * 0.24, 13}}});
    };
    c.line({-2.2, 13}, {-1.4, 16.5}, c.shadow, 0.25);
    c.line({2.2, 13}, {1.4, 16.5}, c.shadow, 0.25);
    c.polygon({{-1.8, 16.3}, {1.8, 16.3}, {1.4, 18.8}, {-1.4, 18.8}}, c.shadow);
    c.fill(envelope(10), mix(c.land, c.shadow, 0.35));
    c.fill(envelope(7), mix(c.horizon, Qt::white, 0.6));
    c.fill(envelope(2.8), QColor(0xe8604c));
}

void block(Canvas& c, const QRectF& walls, const QColor& colour, double litShare)
{
    c.painter.fillRect(walls, colour);
    if (c.dice.chance(0.3)) {
        c.painter.fillRect(QRectF(walls.left() + 1.5, walls.top() - 2, walls.width() - 3, 2.2), colour);
        c.line({walls.center().x(), walls.top()}, {walls.center().x(), walls.top() - 7}, colour, 0.4);
    }
    for (double y = walls.top() + 2; y < walls.bottom() - 1; y += 2.6) {
        // Stopping 1.6 short of the right wall keeps a window of 0.9 inside the building, with at
        // least 0.7 to spare.
        for (double x = walls.left() + 1.2; x < walls.right() - 1.6; x += 2) {
            if (c.dice.chance(litShare))
                c.painter.fillRect(QRectF(x, y, 0.9, 1.3), faded(c.light, c.dice.real(0.4, 1)));
        }
    }
}

} // namespace

// Stars fade evenly to nothing at `bottom`, so they vanish toward the horizon without an edge.
// `bottom` must be above zero because it divides.
void stars(Canvas& c, double bottom)
{
    for (int i = c.many(90); i > 0; --i) {
        const QPointF place = c.anywhere(0, bottom);
        const double radius = c.dice.real(0.1, 0.36);
        c.disc(place, radius, faded(Qt::white, c.dice.real(0.3, 1) * (1 - place.y() / bottom)));
    }
}

void birds(Canvas& c, QPointF centre, const QColor& colour)
{
    for (int i = c.dice.between(3, 5); i > 0; --i) {
        // Places lie 4.2 apart, from -5.8 for the first to 11 for a fifth, and the jitter still
        // leaves 2.2 between neighbours. The braces make the two draws happen from left to right;
        // in parentheses the order would be the compiler's choice, and the same dice could give
        // another picture.
        const QPointF place = centre + QPointF{i * 4.2 - 10 + c.dice.real(-1, 1), c.dice.real(-4, 4)};
        const double tilt = c.dice.real(-20, 10);
        c.at(place, tilt, c.dice.real(0.6, 1), [&] {
            c.stroke(curve({-2, -0.6}, {{{-1.2, -1}, {-0.4, -0.7}, {0, 0}}, {{0.4, -0.9}, {1.2, -1.2}, {2, -1}}}),
                     colour, 0.4);
        });
    }
}

void mountains(Canvas& c)
{
    const QPointF sun = skyWithSun(c, 62, 50);
    birds(c, sun + QPointF(c.dice.chance(0.5) ? 22 : -22, -6), faded(c.shadow, 0.7));
    for (int layer = 0; layer < 5; ++layer) {
        const double level = 59 + 8.5 * layer;
        const QColor colour = atDepth(c, layer / 4.0);
        // Nearer ridges are flatter, 8 instead of 12, and have less haze at the foot, 0.05 instead
        // of 0.45. The haze at the foot of one ridge sets off the next in front.
        ridge(c, level, 12 - layer, 1,
              downward(level - 8, colour, level + 20, mix(colour, c.horizon, 0.45 - 0.1 * layer)));
    }
}

void sea(Canvas& c)
{
    const QPointF sun = skyWithSun(c, 64, c.dice.real(52, 62));
    streaks(c, 42, 58);
    water(c, 64, sun.x());
    // The boat takes the side away from the sun, clear of its glitter. As the sun stays within 20
    // of the focus, the boat lies 7 to 27 from the focus.
    c.at({sun.x() + (sun.x() > c.focus() ? -27 : 27), 77}, 0, 1, [&] {
        c.polygon({{-7, 0}, {7, 0}, {4.6, 2.4}, {-5, 2.4}}, c.shadow);
        c.fill(curve({0.4, -1}, {{{0.4, -6}, {0.4, -12}, {0.4, -18}}, {{4, -13}, {6, -7}, {6.5, -1}}}),
               mix(c.light, Qt::white, 0.6));
        c.polygon({{-0.5, -14.5}, {-0.5, -1}, {-6.2, -1}}, mix(c.horizon, Qt::white, 0.3));
        c.oval({0, 3.4}, 6, 0.5, faded(c.shadow, 0.35));
    });
}

void lighthouse(Canvas& c)
{
    c.fill(downward(10, c.sky, 76, c.horizon));
    stars(c, 70);
    // This scene has no sun, so the path of light is sent far off the left edge, where it cannot
    // show.
    water(c, 76, -100);
    c.at({c.focus() + 20, 75}, 0, 1, [&] {
        QLinearGradient beam(0, 0, -85, 0);
        beam.setStops({{0, faded(c.light, 0.75)}, {1, faded(c.light, 0)}});
        // The beam and the glow come before the tower, which then stands in front of its own
        // light. The beam's gradient uses the same local coordinates as the polygon, so
        // lengthening one means lengthening both.
        c.polygon({{0, -28}, {-85, -38}, {-85, -16}}, beam);
        c.glow({0, -28}, 15, faded(c.light, 0.7));
        c.polygon({{-2.6, -25}, {2.6, -25}, {4.4, 2}, {-4.4, 2}}, mix(c.light, c.land, 0.2));
        // The red bands follow the tower's taper, whose half width grows by 1.8 over 27 units: at
        // -19 it is 2.6 + 6 * 1.8 / 27 = 3. Moving a band means working out its corners again.
        c.polygon({{-3, -19}, {3, -19}, {3.35, -14}, {-3.35, -14}}, QColor(0xc9504a));
        c.polygon({{-3.7, -9}, {3.7, -9}, {4, -4}, {-4, -4}}, QColor(0xc9504a));
        c.painter.fillRect(QRectF(-1.9, -30, 3.8, 4.5), Qt::white);
        c.pill({-3.8, -25.8, 7.6, 1.1}, c.shadow);
        c.polygon({{-3.2, -29.8}, {0, -33.4}, {3.2, -29.8}}, c.shadow);
        // Painted last, so that the rocks hide the foot of the tower. They reach 26 below an
        // origin at 75, just past the bottom of the picture.
        c.polygon({{-46, 26},
                   {-31, 19},
                   {-24, 18},
                   {-19, 9},
                   {-12, 7},
                   {-8, 0.5},
                   {9, -0.5},
                   {17, 3},
                   {30, 1},
                   {70, 9},
                   {70, 26}},
                  c.shadow);
    });
}

void forest(Canvas& c)
{
    skyWithSun(c, 64, 48);
    ridge(c, 58, 10, 1, atDepth(c, 0));
    for (int layer = 0; layer < 4; ++layer) {
        const double level = 70 + 11 * layer;
        const QColor colour = atDepth(c, 0.25 + 0.25 * layer);
        treeLine(c, level, 10 + 5 * layer,
                 downward(level - 8, colour, level + 12, mix(colour, c.horizon, 0.5 - 0.15 * layer)));
    }
}

void dunes(Canvas& c)
{
    skyWithSun(c, 64, 50);
    for (int layer = 0; layer < 4; ++layer) {
        const double level = 70 + 11 * layer;
        const QColor colour = atDepth(c, 0.12 + 0.22 * layer);
        // Even the smallest dune is 144 wide and the next starts at most 100 further on, so
        // neighbours overlap.
        for (double x = c.dice.real(-30, 20); x < c.width + 50; x += c.dice.real(70, 100)) {
            c.at({x, level}, 0, 0.9 + 0.12 * layer, [&] {
                c.fill(curve({-80, 40}, {{{-80, 10}, {-25, 0}, {0, -13}}, {{22, -4}, {80, 8}, {80, 40}}}),
                       downward(-13, mix(colour, c.horizon, 0.45), 20, colour));
                // The shaded side starts at the crest and repeats the right edge of the dune
                // beneath it. Change both curves together, or the shade leaves the outline.
                c.fill(curve({0, -13}, {{{22, -4}, {80, 8}, {80, 40}},
                                        {{60, 40}, {20, 40}, {-20, 40}},
                                        {{34, 8}, {-14, 2}, {0, -13}}}),
                       mix(colour, c.shadow, 0.25));
            });
        }
    }
}

void meadow(Canvas& c)
{
    skyWithSun(c, 66, 52);
    streaks(c, 42, 56);
    ridge(c, 67, 5, 0, atDepth(c, 0.1));
    ridge(c, 75, 5, 0, atDepth(c, 0.35));
    const double x = c.focus() + c.dice.real(-22, 22);
    const QColor crown = atDepth(c, 0.85);
    c.polygon({{x - 1.4, 84}, {x - 0.6, 62}, {x + 0.6, 62}, {x + 1.4, 84}}, crown);
    for (int i = 0; i < 130; ++i) {
        const double angle = c.dice.real(0, 6.3);
        // The square root spreads the leaves evenly over the crown; a plain random distance would
        // crowd them in the middle.
        const double distance = std::sqrt(c.dice.real());
        const QPointF place(x + 14 * distance * std::cos(angle), 59 + 10 * distance * std::sin(angle));
        c.disc(place, c.dice.real(1, 3.2), mix(crown, c.land, (66 - place.y()) / 34));
    }
    // The hill peaks at 81 right under the tree, whose trunk goes down to 84, so painting it
    // afterwards plants the trunk in the ground.
    c.fillBelow([x](double at) { return 92 - 11 * std::exp(-std::pow((at - x) / 42, 2)); },
                downward(80, atDepth(c, 0.7), 100, c.shadow));
    for (int i = c.many(50); i > 0; --i) {
        const QPointF place = c.anywhere(91);
        c.disc(place, c.dice.real(0.2, 0.55), faded(c.horizon, 0.8));
    }
}

void balloons(Canvas& c)
{
    c.fill(downward(0, c.sky, 85, c.horizon));
    cloudBank(c, 76, mix(c.horizon, c.land, 0.22));
    // Mirrors the whole group of balloons at once, so the large one stays opposite the two small
    // ones.
    const double side = c.dice.chance(0.5) ? 1 : -1;
    c.at({c.focus() - side * 28, 62}, 0, 0.5, [&] { balloon(c); });
    c.at({c.focus() - side * 9, 49}, 0, 0.28, [&] { balloon(c); });
    cloudBank(c, 86, mix(c.horizon, Qt::white, 0.25));
    c.at({c.focus() + side * 16, 56}, 3 * side, 1.25, [&] { balloon(c); });
    cloudBank(c, 97, mix(c.horizon, Qt::white, 0.7));
}

void city(Canvas& c)
{
    const QPointF moon = skyWithSun(c, 80, 48);
    for (int layer = 0; layer < 3; ++layer) {
        for (double x = -3; x < c.width;) {
            // Heights run from 13 to 38 in the back row but only from 9 to 24 in the front one, so
            // the far towers show above the near ones.
            const QSizeF size{c.dice.real(6, 11), c.dice.real(9, 34 - 5 * layer) + 4 - 2 * layer};
            block(c, {QPointF(x, 87 - size.height()), size}, atDepth(c, 0.3 + 0.33 * layer), 0.16 * layer);
            // In the back row the gap is never above zero, which closes the skyline; in the front
            // row up to 5 units open between buildings.
            x += size.width() + c.dice.real(-1, 2.5 * layer);
        }
    }
    // The walls end at 87, so water from 86.5 covers their feet.
    water(c, 86.5, moon.x());
}

void aurora(Canvas& c)
{
    c.fill(downward(20, c.sky, 100, mix(c.land, c.horizon, 0.4)));
    stars(c, 90);
    // Screen can only brighten, so the two curtains add up like light. The normal mode must be
    // back before the land is painted, or its dark colours would not cover the sky.
    c.painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (const QColor& colour : {c.horizon, QColor(0x3fe0b0)}) {
        const Canvas::Profile hem = c.wander(120, 0);
        const Canvas::Profile rays = c.wander(17, 0.9);
        // Strips are 1.6 wide but only 0.4 apart, so about four lie over any point. That smooths
        // the curtain, and it is why the opacities are so low.
        for (double x = -2; x < c.width; x += 0.4) {
            const double bottom = 58 + 15 * hem(x);
            const double top = bottom - 34 - 10 * rays(x);
            QLinearGradient ray(0, top, 0, bottom);
            ray.setStops({{0, faded(colour, 0)},
                          {0.55, faded(colour, 0.06)},
                          {0.88, faded(colour, 0.24 + 0.08 * rays(x))},
                          {1, faded(colour, 0)}});
            c.painter.fillRect(QRectF(x, top, 1.6, bottom - top), ray);
        }
    }
    c.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ridge(c, 80, 11, 1, downward(68, mix(c.land, Qt::white, 0.25), 92, mix(c.land, c.shadow, 0.6)));
    treeLine(c, 98, 15, c.shadow);
}

void highway(Canvas& c)
{
    const QBrush sky = downward(10, c.sky, 72, c.horizon);
    const double x = c.focus();
    c.fill(sky);
    stars(c, 60);
    c.disc({x, 60}, 19, downward(41, c.light, 72, mix(c.light, c.horizon, 0.7)));
    // The bars reuse the sky's own brush, whose gradient is fixed to the canvas, so they look like
    // gaps in the sun. At 40 wide they span its diameter of 38.
    for (int i = 0; i < 5; ++i)
        c.painter.fillRect(QRectF(x - 20, 54 + 3.4 * i, 40, 0.5 + 0.3 * i), sky);
    const Canvas::Profile peaks = c.wander(34, 1);
    // The peaks shrink to nothing at the sun and reach full height 45 units to either side, which
    // leaves a valley for it. Their base at 71 disappears under the ground, which starts at 70.
    c.fillBelow([&](double at) { return 71 - std::min(1.0, std::abs(at - x) / 45) * (9 + 8 * peaks(at)); },
                mix(c.land, c.shadow, 0.4));
    c.painter.fillRect(QRectF(0, 70, c.width, 30), downward(70, c.land, 92, c.shadow));
    const QBrush grid = downward(70, faded(c.horizon, 0.25), 100, mix(c.horizon, Qt::white, 0.25));
    for (int i = -c.many(14); i <= c.many(14); ++i)
        c.line({x + i * 4.0, 70}, {x + i * 24.0, 100}, grid, 0.3);
    for (double depth = 1; depth < 30; depth *= 1.6)
        c.line({0, 70 + depth}, {c.width, 70 + depth}, grid, 0.3);
}

} // namespace devservice::scene
