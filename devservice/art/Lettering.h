#pragma once

#include "devservice/art/Canvas.h"
#include "devservice/art/Design.h"

namespace devservice {

enum class Layout {
    Heading, ///< Across the top, in one of several styles.
    Scroll,  ///< Down the right side, with a seal.
    Plate,   ///< On a card in the middle, for scenes that leave no room.
    Poster,  ///< Large and white in the middle.
    Banner,  ///< On the left of a wide picture, under its tag.
};

/// Letters the design's texts onto the finished scene, light or dark as the colours beneath them require.
void letter(Canvas& c, const Design& design, Layout layout);

} // namespace devservice
