/*
 * Paints the portrait scenes: a wall with a pale disc and rings, then one bust or three in front
 * of it. Each scene calls backdrop first, which paints the wall and answers the clothes colours,
 * and then builds a Sitter and paints it inside c.at. A Sitter rolls its looks on the canvas's
 * dice when it is built and rolls a few more while painting, so adding, dropping or moving a roll
 * changes what a seed looks like from there on. Nothing is erased, so the order of the calls is
 * the order of depth, from back to front.
 */
#include "devservice/art/Scenes.h"

#include <array>

namespace devservice::scene {
namespace {

// These values have no alpha byte. QColor's constructor from a QRgb ignores alpha, so the colours
// still come out opaque.
constexpr std::array<QRgb, 6> kSkins = {0xf9dcc4, 0xf5d0b3, 0xfbe3d0, 0xefc3a0, 0xf7d7bd, 0xe2ad86};
constexpr std::array<QRgb, 7> kHairs = {0x23202b, 0x2e2430, 0x3d2a26, 0x1f2636, 0x5a382b, 0x29222a, 0x7a4632};

// Reflects about x = 0, so it gives the matching other half of anything drawn around the middle of
// the face.
QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform::fromScale(-1, 1).map(path);
}

/// A bust with its eyes closed, lost in the music. The origin is the middle of the face.
class Sitter {
public:
    // Members are initialised in the order of their declaration below, not of this list, so that
    // order decides which roll goes to skin, hair, hairdo and tilt.
    Sitter(Canvas& canvas, bool isWoman, const QColor& clothes)
        : c_(canvas), isWoman_(isWoman), skin_(c_.dice.pick(kSkins)), hair_(c_.dice.pick(kHairs)), clothes_(clothes),
          hairdo_(c_.dice.below(4)), tilt_(c_.dice.real(-7, 7))
    {}

    // The hair behind comes first, then the body over it, then the head over both. The two c_.at
    // calls share one tilt so that the back hair stays in line with the face, while the shoulders
    // stay level.
    void paint()
    {
        // Half of the sitters are flipped as a whole, which turns the one-sided details such as
        // the nose, a side parting or the beret. The flip is not undone here; both callers run
        // paint inside c.at.
        const double side = c_.dice.chance(0.5) ? 1 : -1;
        c_.painter.scale(side, 1);
        c_.at({}, tilt_, 1, [this] { hairBehind(); });
        body();
        c_.at({}, tilt_, 1, [this] {
            face();
            fringe();
            accessory();
        });
    }

private:
    void hairBehind()
    {
        // For a man hairdo_ matters in fringe and accessory, but nothing shows behind the head.
        if (!isWoman_)
            return;
        if (hairdo_ == 0) { // long and straight
            c_.fill(curve({-23, 42}, {{{-21, 20}, {-29, -26}, {0, -26}}, {{29, -26}, {21, 20}, {23, 42}}}), hair_);
        } else if (hairdo_ == 1) { // a bob
            c_.fill(curve({-15, 20}, {{{-28, 20}, {-27, -26}, {0, -26}}, {{27, -26}, {28, 20}, {15, 20}}}), hair_);
        } else if (hairdo_ == 2) { // a bun
            c_.disc({2, -27}, 8.5, hair_);
            c_.oval({0, -5}, 19, 19.5, hair_);
        } else { // waves
            c_.oval({0, -5}, 21, 21, hair_);
            // Four discs run down each side, from (14, 3) to (18.5, 30). Their centres are about
            // 9.1 apart, close enough at size 9 to merge into one wavy strand.
            for (int i = 0; i < 4; ++i) {
                for (const double side : {-1, 1})
                    c_.disc({side * (14 + 1.5 * i), 3 + 9.0 * i}, 9, hair_);
            }
            // Fills the gap between the two strands behind the neck.
            c_.oval({0, 20}, 16, 14, hair_);
        }
    }

    // Shoulders, shirt front, neck and collar overlap, so they are painted in that order. A
    // garment of 3 matches no branch and leaves a plain neckline.
    void body()
    {
        const double half = isWoman_ ? 29 : 34;
        const double neck = isWoman_ ? 5 : 6.4;
        c_.fill(curve({-half - 3, 90}, {{{-half - 2, 40}, {-half, 31}, {-neck - 2, 26}},
                                        {{0, 26}, {0, 26}, {neck + 2, 26}},
                                        {{half, 31}, {half + 2, 40}, {half + 3, 90}}}),
                downward(26, clothes_, 80, mix(clothes_, c_.shadow, 0.3)));
        const int garment = c_.dice.below(4);
        const QColor trim = mix(c_.light, Qt::white, 0.4);
        if (garment == 0) { // an open jacket
            // The shirt front and lapels go on before the neck, which then covers their upper
            // edge.
            c_.polygon({{-neck - 3, 26.5}, {neck + 3, 26.5}, {7, 90}, {-7, 90}}, trim);
            const QPolygonF lapel{{neck + 2, 25}, {neck + 10, 33}, {neck + 6, 37}, {neck + 8, 40}, {7.5, 56}};
            c_.polygon(lapel, mix(clothes_, Qt::black, 0.2));
            c_.polygon(QTransform::fromScale(-1, 1).map(lapel), mix(clothes_, Qt::black, 0.2));
        }
        // The neck starts at y 10, hidden later by the face, whose chin reaches down to 19. The
        // darker tone at 17 fades to plain skin at 27 and reads as the shadow of the chin.
        c_.fill(curve({-neck, 10}, {{{-neck, 18}, {-neck, 24}, {-neck - 1.5, 26.5}},
                                    {{-neck, 35}, {neck, 35}, {neck + 1.5, 26.5}},
                                    {{neck, 24}, {neck, 18}, {neck, 10}}}),
                downward(17, mix(skin_, QColor(0xb5654a), 0.35), 27, skin_));
        if (garment == 1) { // a roll neck
            c_.painter.setBrush(mix(clothes_, Qt::white, 0.12));
            // Drawn on the painter directly, so the pen that is current at this point applies. The
            // width keeps it centred: with a neck of 5 it runs from -7.2 to 7.2.
            c_.painter.drawRoundedRect(QRectF(-neck - 2.2, 22, 2 * neck + 4.4, 11.5), 3, 3);
        } else if (garment == 2) { // a shirt collar
            // One half of the collar, starting and ending at (0, 33) so that it meets its mirror
            // image in the middle.
            const QPainterPath collar =
                curve({0, 33}, {{{3, 31}, {neck, 28}, {neck + 0.6, 24}}, {{neck + 7, 29}, {neck + 3, 40}, {0, 33}}});
            c_.fill(collar, trim);
            c_.fill(mirrored(collar), trim);
        }
    }

    void face()
    {
        const QColor line = mix(hair_, QColor(0x5a3028), 0.4);
        const double jaw = isWoman_ ? 7 : 9.5;
        // The ears come before the face, which covers their inner halves.
        for (const double side : {-1, 1})
            c_.oval({side * 15.4, 3}, 2.6, 3.6, mix(skin_, QColor(0xd98868), 0.25));
        // The outline ends where it began, at (-15.5, -2). A smaller jaw pulls the curve in
        // towards the chin and makes it narrower.
        c_.fill(curve({-15.5, -2}, {{{-15.5, -24}, {15.5, -24}, {15.5, -2}},
                                    {{15.5, 11}, {jaw, 19}, {0, 19}},
                                    {{-jaw, 19}, {-15.5, 11}, {-15.5, -2}}}),
                skin_);
        // Y grows downwards, so this line sags in the middle and reads as a lowered lid.
        const QPainterPath eye = curve({4, 2}, {{{5.4, 4}, {8.4, 4}, {10, 1.8}}});
        const QPainterPath brow = curve({3.8, -2.8}, {{{5.5, -3.9}, {8.5, -4}, {10.6, -2.7}}});
        for (const QPainterPath& path : {eye, mirrored(eye)})
            c_.stroke(path, line, 0.85);
        for (const QPainterPath& path : {brow, mirrored(brow)})
            c_.stroke(path, line, isWoman_ ? 0.55 : 1.1);
        for (const double side : {-1, 1})
            c_.glow({side * 9.2, 8}, 5.5, faded(QColor(0xf07868), isWoman_ ? 0.5 : 0.25));
        c_.stroke(curve({0.6, 5}, {{{1.6, 7}, {1.8, 8}, {-0.2, 8.4}}}), mix(skin_, QColor(0xb5654a), 0.55), 0.6);
        if (isWoman_)
            c_.fill(curve({-3.2, 12}, {{{-1, 11.4}, {1, 11.4}, {3.2, 12}}, {{1.8, 15}, {-1.8, 15}, {-3.2, 12}}}),
                    QColor(0xd4524e));
        else
            c_.stroke(curve({-3.4, 12.2}, {{{-1.6, 13.9}, {1.8, 13.9}, {3.6, 12}}}), QColor(0xa8564a), 0.8);
    }

    // Must follow face, since it covers the forehead. The same hairdo_ number means different hair
    // for a woman and a man, and a woman's has to suit what hairBehind drew for it.
    void fringe()
    {
        if (isWoman_ && hairdo_ == 1) { // cut straight
            c_.fill(curve({-17, 4}, {{{-22, -31}, {22, -31}, {17, 4}},
                                     {{15, 1}, {14, -3}, {13, -6}},
                                     {{5, -5}, {-5, -5}, {-13, -6}},
                                     {{-14, -3}, {-15, 1}, {-17, 4}}}),
                    hair_);
        } else if (isWoman_) { // parted
            // Long straight hair is parted in the middle, the bun and the waves 5 units to the
            // side.
            const double part = hairdo_ == 0 ? 0 : 5;
            c_.fill(curve({-16.5, 5}, {{{-23, -31}, {23, -31}, {16.5, 5}},
                                       {{15, -3}, {part + 4, -7}, {part, -15}},
                                       {{part - 5, -7}, {-15, -5}, {-16.5, 5}}}),
                    hair_);
        } else if (hairdo_ == 0) { // curls
            // Nine curls sit on an arc of radius 15 around (0, -5). The two at -84 and 84 degrees
            // are smaller, so that the hair tapers towards the ears.
            for (int degrees = -84; degrees <= 84; degrees += 21)
                c_.at({0, -5}, degrees, 1, [&] { c_.disc({0, -15}, std::abs(degrees) > 70 ? 4.2 : 6.8, hair_); });
            c_.oval({0, -14}, 13, 5.5, hair_);
        } else if (hairdo_ == 1) { // a quiff
            c_.fill(curve({-15, 2}, {{{-20, -10}, {-19, -22}, {-8, -24}},
                                     {{0, -29}, {14, -29}, {17, -21}},
                                     {{20, -15}, {18, -8}, {15, 2}},
                                     {{14, -4}, {13, -8}, {11, -12}},
                                     {{4, -9}, {-5, -10}, {-11, -12}},
                                     {{-13, -8}, {-14, -4}, {-15, 2}}}),
                    hair_);
        } else { // swept to the side
            c_.fill(curve({-15, 3}, {{{-27, -33}, {27, -33}, {15, 3}},
                                     {{14, -3}, {11, -7}, {8, -12}},
                                     {{4, -7}, {-4, -4.5}, {-13, -5.5}},
                                     {{-14, -3}, {-14.5, 0}, {-15, 3}}}),
                    hair_);
        }
        // A faint shine, laid over whichever hair was painted above.
        c_.stroke(curve({-13, -15}, {{{-11, -18.5}, {-8, -20.3}, {-4, -21}}}), faded(Qt::white, 0.16), 1.3);
    }

    // A woman gets an accessory in every case: kinds 3 to 5 give earrings, and so does a beret
    // that her bun rules out. A man gets none for those kinds, nor for a beret over curls or a
    // quiff.
    void accessory()
    {
        const int kind = c_.dice.below(6);
        const QColor accent = mix(c_.light, Qt::white, 0.3);
        if (kind == 0) { // headphones
            c_.stroke(curve({-19.5, 0}, {{{-23, -34}, {23, -34}, {19.5, 0}}}), accent, 2.4);
            for (const double side : {-1, 1}) {
                // The pill starts at its left edge, so half its width is taken off after the side
                // is applied. That gives -22.6 to -16.6 on the left and 16.6 to 22.6 on the right.
                c_.pill({side * 19.6 - 3, -3, 6, 11}, accent);
                c_.pill({side * 16.8 - 2, -5, 4, 15}, c_.shadow);
            }
        } else if (kind == 1) { // glasses
            // Each lens reaches inwards to 7.2 - 5.2 = 2, which is where the bridge below starts
            // and ends.
            for (const double side : {-1, 1})
                c_.ring({side * 7.2, 2.6}, 5.2, QColor(0x6b4a36), 0.65);
            c_.line({-2, 1.8}, {2, 1.8}, QColor(0x6b4a36), 0.65);
        } else if (kind == 2 && (isWoman_ ? hairdo_ != 2 : hairdo_ > 1)) { // a beret
            c_.at({-3, -20}, -12, 1, [&] {
                c_.oval({0, 0}, 21, 8.5, mix(clothes_, Qt::black, 0.12));
                c_.line({0, -8}, {0.6, -10.5}, mix(clothes_, Qt::black, 0.12), 1.6);
            });
        } else if (isWoman_) { // earrings
            for (const double side : {-1, 1})
                c_.ring({side * 15.8, 9.4}, 2.4, QColor(0xf0c05a), 0.8);
        }
    }

    // Has to stay the first member, because the initialisers of the others roll its dice.
    Canvas& c_;
    const bool isWoman_;
    const QColor skin_, hair_, clothes_;
    const int hairdo_;
    const double tilt_;
};

/// Paints the wall and answers the colours that stand out against it.
std::array<QColor, 3> backdrop(Canvas& c)
{
    // The first colour after shuffling becomes the wall. The other two are answered together with
    // the shadow colour, so the wall's own base colour is not offered for clothes.
    const auto colours = c.dice.shuffled(std::array{c.sky, c.horizon, c.land});
    c.fill(downward(0, mix(colours[0], c.light, 0.4), 100, mix(colours[0], c.light, 0.05)));
    c.disc({c.focus(), 47}, 39, faded(c.light, 0.4));
    // The rings spread out as they fade: the radii are 45, 53, 63, 75, 89 and 105, while the
    // strength falls from 0.35 to 0.1.
    for (int i = 1; i <= 6; ++i)
        c.ring({c.focus(), 47}, 39 + 5 * i + i * i, faded(c.light, 0.4 - 0.05 * i), 0.35);
    return {colours[1], c.shadow, colours[2]};
}

void solo(Canvas& c, bool isWoman)
{
    const auto clothes = backdrop(c);
    c.at({c.focus(), 46}, 0, 1.08, [&] { Sitter(c, isWoman, c.dice.pick(clothes)).paint(); });
}

} // namespace

void woman(Canvas& c)
{
    solo(c, true);
}

void man(Canvas& c)
{
    solo(c, false);
}

void band(Canvas& c)
{
    const auto clothes = backdrop(c);
    // The middle place comes last and lower down, so that sitter stands in front of the other two.
    constexpr std::array<QPointF, 3> kPlaces = {{{-25, 47}, {25, 47}, {0, 56}}};
    // Each member wears a different entry of clothes, and each has its own roll for being a woman.
    for (size_t i = 0; i < kPlaces.size(); ++i)
        c.at(kPlaces[i] + QPointF(c.focus(), 0), 0, 0.64, [&] { Sitter(c, c.dice.chance(0.4), clothes[i]).paint(); });
}

} // namespace devservice::scene
