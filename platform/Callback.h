#pragma once

#include "platform/Dispatch.h"

#include <memory>

namespace zv {

/// A completion tied to the life of its owner: `load(query, {this, [this](const Reply& reply) { ... }})`.
///
/// It may be copied to and called from any thread. The function always runs on the main thread, never inside the
/// call, and never after the owner's death. An empty callback does nothing.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(QObject* owner, Function function)
        : owner_(owner), function_(std::make_shared<const Function>(std::move(function)))
    {}

    void operator()(Args... args) const
    {
        if (function_)
            postToMain(owner_, [function = function_, ... args = std::move(args)]() mutable {
                (*function)(std::move(args)...);
            });
    }

    /// Runs the function at once, for a step of a chain that is itself a completion on the main thread.
    void callNow(Args... args) const
    {
        Q_ASSERT(isMainThread());
        if (*this)
            (*function_)(std::move(args)...);
    }

    /// Null once the owner has died.
    QObject* owner() const { return owner_; }

    /// Whether anyone is still waiting for the answer.
    explicit operator bool() const { return function_ && owner_; }

private:
    QPointer<QObject> owner_;
    std::shared_ptr<const Function> function_;
};

} // namespace zv
