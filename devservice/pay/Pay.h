#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// Paid music ("music.pay" and "vip/v2/") and the business configuration.
void addPay(Service& service);

} // namespace devservice
