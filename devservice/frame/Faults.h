#pragma once

#include "devservice/frame/Fault.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace devservice {

/// The faults in force. Safe on any thread.
class Faults {
public:
    /// A fault that has hit a request.
    struct Hit {
        Fault fault;
        int era = 0; ///< How often the faults had been cleared by then.
    };

    void add(const Fault& fault);
    /// Forgets every fault and lets every request that one of them delays go on.
    void clear();
    /// Uses the oldest fault that matches, if any.
    [[nodiscard]] std::optional<Hit> take(const QString& summary);

    /// Blocks until the faults are cleared.
    void hold(const Hit& hit);
    /// Blocks for the fault's delay, or until the faults are cleared.
    void delay(const Hit& hit);

private:
    std::mutex mutex_;
    std::condition_variable cleared_;
    std::vector<Fault> faults_;
    int era_ = 0;
};

} // namespace devservice
