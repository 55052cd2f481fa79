#pragma once

#include "devservice/demo/Catalogue.h"

namespace devservice {

/// Gathers the songs of a catalogue into song lists, rank boards and radio stations.
void addCollections(Catalogue& catalogue);

} // namespace devservice
