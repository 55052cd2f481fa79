#pragma once

#include "devservice/demo/Catalogue.h"

namespace devservice {

/// Fills an empty catalogue with artists, albums and songs, and with the programmes of the anchor radio.
void addDiscography(Catalogue& catalogue);

} // namespace devservice
