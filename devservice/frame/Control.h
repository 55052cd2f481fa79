#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// Requests below this path steer the service. They are not recorded, and no fault hits them.
constexpr char kControlPath[] = "_control/";

/// The endpoints through which tests watch the service and make it misbehave.
void addControl(Service& service);

/// A request as "_control/requests" shows it.
[[nodiscard]] QJsonObject describe(const Request& request);

} // namespace devservice
