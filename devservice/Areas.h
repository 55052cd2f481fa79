#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// Gives the service all its endpoints. An area is a folder of its own and one line in Areas.cpp.
void addAreas(Service& service);

} // namespace devservice
