#pragma once

#include "platform/Shared.h"

#include <QString>

#include <atomic>
#include <mutex>

/// The proxy of the core HTTP client, which uses it while it is both enabled and in use. Thread-safe.
class CProxyAgentManager {
public:
    static CProxyAgentManager& GetInstance() { return zv::shared<CProxyAgentManager>(); }

    /// "host:port".
    [[nodiscard]] QString GetAgentAddress() const
    {
        const std::lock_guard lock(mutex_);
        return agentAddress_;
    }

    void SetAgentAddress(const QString& address)
    {
        const std::lock_guard lock(mutex_);
        agentAddress_ = address;
    }

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool IsInUse() const { return inUse_; }
    void SetInUse(bool inUse) { inUse_ = inUse; }

private:
    mutable std::mutex mutex_;
    QString agentAddress_;
    std::atomic<bool> enabled_ = false;
    std::atomic<bool> inUse_ = true;
};
