#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// What a client says about itself: registration, the start-up configuration, feedback and statistics.
void addBasics(Service& service);

} // namespace devservice
