/*
 * Measures each click against the one before it, whose time is kept in one shared record.
 */
#include "app/foundation/ClickGuard.h"

#include "platform/Clock.h"
#include "platform/Shared.h"

#include <optional>

namespace {

constexpr std::chrono::milliseconds kMinInterval{300};

struct LastClick {
    std::optional<zv::Clock::Duration> time;
};

} // namespace

bool checkClickInterval()
{
    const auto now = zv::Clock::steady();
    // Rejected clicks count too: at 0, 200 and 400 ms the answers are true, false, false.
    const auto previous = std::exchange(zv::shared<LastClick>().time, now);
    return !previous || now - *previous > kMinInterval;
}
