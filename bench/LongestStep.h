#pragma once

#include <chrono>
#include <functional>

namespace bench {

/// The longest of the steps that the main thread has taken, waits for locks included.
class LongestStep {
public:
    void take(const std::function<void()>& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        longest_ = std::max<Milliseconds>(longest_, std::chrono::steady_clock::now() - start);
    }
    [[nodiscard]] double milliseconds() const { return longest_.count(); }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Milliseconds longest_{};
};

} // namespace bench
