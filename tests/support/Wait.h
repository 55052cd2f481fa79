#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Runs the event loop until the condition holds. The limit is generous, since only a failing test waits it out.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Lets the background jobs finish and runs what is waiting on the main thread.
void settle();

} // namespace test
