#pragma once

#include "platform/image/DecodeBounds.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace zv {

/// The working memory of every picture decode that runs at once: each takes its share before it begins and gives it
/// back when it ends. One that does not fit waits until others have ended, the smallest of those that wait first.
class DecodeBudget {
public:
    /// `total` for all decodes together, of which one alone may take at most `mostForOne`.
    DecodeBudget(qint64 total, qint64 mostForOne);

    /// What one decode holds, given back when it goes.
    class Share {
    public:
        Share(Share&& other) noexcept : budget_(std::exchange(other.budget_, nullptr)), bytes_(other.bytes_) {}
        Share& operator=(Share&&) = delete;
        ~Share();

    private:
        friend class DecodeBudget;
        Share(DecodeBudget* budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
        DecodeBudget* budget_;
        qint64 bytes_;
    };

    using Granted = std::function<void(std::optional<Share>)>;

    /// A share of `bytes`, as soon as there is room for it. Nothing, at once, when one decode may not take that much;
    /// nothing either once the budget is closed, even for one that was waiting.
    [[nodiscard]] std::optional<Share> reserve(qint64 bytes);

    /// A share of `bytes` now, when there is room for it. Otherwise nothing, and `later` is called once: with the
    /// share as soon as room is made, on the thread that gave it back; or with nothing, at once when one decode may
    /// not take that much, or when the budget is closed. So a decode that waits holds no thread meanwhile.
    [[nodiscard]] std::optional<Share> reserveOrLater(qint64 bytes, Granted later);

    /// Refuses every share from now on, and answers those that wait with nothing. It cannot be undone.
    void close();
    [[nodiscard]] const std::atomic_bool& closed() const { return closed_; }

    /// How many wait for room now.
    [[nodiscard]] int waiting() const;

    /// The one that the client's decodes share. It is never destroyed, as a decode may end while the process exits.
    static DecodeBudget& shared();

private:
    void giveBack(qint64 bytes);

    const qint64 total_;
    const qint64 mostForOne_;
    mutable std::mutex mutex_;
    qint64 used_ = 0;
    /// By the share that each waits for; those of one size in the order they came.
    std::multimap<qint64, Granted> waiting_;
    std::atomic_bool closed_{false};
};

} // namespace zv
