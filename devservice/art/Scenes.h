#pragma once

#include "devservice/art/Canvas.h"

/// Each scene covers the whole canvas, in the canvas's colours, and differently for every seed.
namespace devservice::scene {

// Landscapes keep the top third free for lettering.
void mountains(Canvas& c);
void sea(Canvas& c);
void lighthouse(Canvas& c);
void forest(Canvas& c);
void dunes(Canvas& c);
void meadow(Canvas& c);
void balloons(Canvas& c);
void city(Canvas& c);
void aurora(Canvas& c);
void highway(Canvas& c);

// Ink paintings keep the top right free.
void inkHills(Canvas& c);
void blossoms(Canvas& c);
void waves(Canvas& c);

// Patterns.
void tiles(Canvas& c);
void rainbow(Canvas& c);
void record(Canvas& c);
void aura(Canvas& c);
void ribbons(Canvas& c);
void leaves(Canvas& c);
void planet(Canvas& c);
void streetLights(Canvas& c);
void chart(Canvas& c);

// Portraits fit into a round frame.
void woman(Canvas& c);
void man(Canvas& c);
void band(Canvas& c);

/// A scatter of stars down to a height.
void stars(Canvas& c, double bottom);
/// A few distant birds.
void birds(Canvas& c, QPointF centre, const QColor& colour);

} // namespace devservice::scene
