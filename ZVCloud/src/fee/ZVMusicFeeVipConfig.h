#pragma once

#include "platform/Shared.h"

#include <QObject>

#include <atomic>

/// The paid-music service's own switch for its rules. It is open until the service has said otherwise.
class ZVMusicFeeVipConfig : public QObject {
public:
    static ZVMusicFeeVipConfig& defaultVipConfig() { return zv::shared<ZVMusicFeeVipConfig>(); }

    /// Loads what the service said last.
    ZVMusicFeeVipConfig();

    /// Callable from any thread.
    [[nodiscard]] bool isOpen() const { return isOpen_; }

    /// Asks the service again.
    void refresh();

private:
    std::atomic<bool> isOpen_;
};
