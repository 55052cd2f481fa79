#pragma once

#include <functional>

/// Carries a call from a thread of the core library to the main thread. Calls run in the order they were made.
class AsyncHelper {
public:
    /// Returns at once; the callback runs later, even when this is the main thread.
    static void performCallback(std::function<void()> callback);

    /// Returns when the callback has run; on the main thread it runs at once.
    static void synPerformCallback(const std::function<void()>& callback);
};
