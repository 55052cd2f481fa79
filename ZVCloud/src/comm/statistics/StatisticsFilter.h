#pragma once

#include "comm/statistics/StatisticsAct.h"

#include <atomic>
#include <functional>

/// Decides from the server configuration which events are wanted. Thread-safe.
class StatisticsFilter {
public:
    /// `onLimitReached` is called once, with the limit, when the first error line is refused for being over it.
    explicit StatisticsFilter(std::function<void(qint64 limit)> onLimitReached);

    [[nodiscard]] bool ShouldLog(StatisticsAct act, int subError, bool realtime);

    /// Whether this installation is in the share that sends feature lines, or the one that sends the sampled acts.
    [[nodiscard]] static bool IsDepLogDevice();
    [[nodiscard]] static bool IsHsyLogDevice();

private:
    std::function<void(qint64)> onLimitReached_;
    std::atomic_flag limitReported_;
};
