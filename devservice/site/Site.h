#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// The web pages that the client opens in a browser: what shared links lead to, the microblogs' share pages, and
/// where the other clients are to be had.
void addSite(Service& service);

} // namespace devservice
