#pragma once

#include "platform/Shared.h"

#include <atomic>

/// Whether the rules of paid music apply, and the clock by which cached rights age. Callable from any thread.
class ZVMusicFeeConfig {
public:
    static ZVMusicFeeConfig& shareConfig() { return zv::shared<ZVMusicFeeConfig>(); }

    /// Once true, true for the rest of the run.
    [[nodiscard]] bool isMusicFeeOn();

    /// Seconds since 1970 by the paid-music service's clock, as far as its replies have told.
    [[nodiscard]] qint64 currentTimeStamp() const;
    void setServerTime(qint64 seconds);

    /// For how many seconds a cached fee flag stays valid; at least an hour.
    [[nodiscard]] qint64 musicFeeFlagOverDueTime() const;

    /// True while nobody is signed in.
    [[nodiscard]] static bool isVirtualAccount();

private:
    std::atomic<bool> wasOn_ = false;
    std::atomic<qint64> serverTimeOffset_ = 0;
};
