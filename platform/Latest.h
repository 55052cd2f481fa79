#pragma once

#include <memory>
#include <utility>

namespace zv {

/// Lets only the answer to the latest question through: same song, tab, page, keyword or user.
///
///     source.load(query, {this, loads_.only([this](const Reply& reply) { show(reply); })});
///
/// A wrapped function does nothing once a newer one was made, `cancel` was called or this object has died.
/// For one thread, normally the main one.
class Latest {
public:
    Latest() = default;
    Latest(Latest&&) = default;
    Latest& operator=(Latest&&) = default;

    /// Starts a new round, which makes every earlier function stale, and wraps this one for it.
    template <class Function>
    [[nodiscard]] auto only(Function function)
    {
        cancel();
        return also(std::move(function));
    }

    /// Wraps one more function of the current round, for questions that are asked together.
    template <class Function>
    [[nodiscard]] auto also(Function function) const
    {
        return [round = std::weak_ptr(round_), function = std::move(function)](auto&&... args) mutable {
            if (!round.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    void cancel() { round_ = std::make_shared<Round>(); }

private:
    struct Round {};
    std::shared_ptr<Round> round_ = std::make_shared<Round>();
};

} // namespace zv
