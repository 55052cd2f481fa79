#pragma once

#include "platform/image/DecodeBounds.h"

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace zv {

/// The working memory of every picture decode that runs at once: each takes its share before it begins and gives it
/// back when it ends. A decode that waits for a thread does so here, in order of what it holds, without a thread.
class DecodeBudget {
public:
    /// `total` for all decodes together, of which one alone may take at most `mostForOne`; at most `turns` of the
    /// decodes that wait here run at once, and the last of those turns is for small ones only.
    DecodeBudget(qint64 total, qint64 mostForOne, int turns);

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

    /// One of the turns of those that wait, held by a decode from its start until it ends, with the room that was
    /// kept for it until it takes its share.
    class Turn {
    public:
        Turn(Turn&& other) noexcept
            : budget_(std::exchange(other.budget_, nullptr)), kept_(std::exchange(other.kept_, 0))
        {}
        Turn& operator=(Turn&&) = delete;
        ~Turn();

        /// The share that the turn was given for, once; nothing when a decode that does not wait for a turn has taken
        /// the room meanwhile, or the budget is closed.
        [[nodiscard]] std::optional<Share> share();

    private:
        friend class DecodeBudget;
        Turn(DecodeBudget* budget, qint64 kept) : budget_(budget), kept_(kept) {}
        DecodeBudget* budget_;
        qint64 kept_;
    };

    /// The most that a decode may hold in all, its bytes with its share, to be small: a picture of the page in view,
    /// such as a banner or a cover, holds far less.
    static constexpr qint64 kSmall = qint64(16) << 20;

    /// A share of `bytes`, as soon as there is room for it. Nothing, at once, when one decode may not take that much;
    /// nothing either once the budget is closed, even for one that was waiting. For a thread that may wait.
    [[nodiscard]] std::optional<Share> reserve(qint64 bytes);

    using Started = std::function<void(std::optional<Turn>)>;

    /// Calls `started` once with a turn when a share of `bytes` fits and a turn is free, the decode that holds least
    /// in all, `holds`, first among those that wait; it is called on the thread that made room, or on this one. The
    /// room is kept for it from then on from the other decodes that wait, but not from those that `reserve`, so that
    /// none of those waits on a decode that has no thread yet. `started` is called with nothing, at once, when one
    /// decode may not take that much or the budget is closed, and when it closes.
    void whenRoom(qint64 bytes, qint64 holds, Started started);

    /// Refuses every share from now on, and answers those that wait with nothing. It cannot be undone.
    void close();
    [[nodiscard]] const std::atomic_bool& closed() const { return closed_; }

    /// How many wait for room now.
    [[nodiscard]] int waiting() const;

    /// The one that the client's decodes share. It is never destroyed, as a decode may end while the process exits.
    static DecodeBudget& shared();
    /// Its total and the most for one, which shared() tells the reasons of.
    static constexpr qint64 kSharedTotal = qint64(144) << 20;
    static constexpr qint64 kSharedMostForOne = qint64(128) << 20;

private:
    struct Waiting {
        qint64 bytes;
        Started started;
    };

    using Admitted = std::vector<std::pair<qint64, Started>>;

    void giveBack(qint64 bytes);
    void endTurn(qint64 kept);
    /// Takes the turns that are free for those that wait, to be started once the lock is let go.
    [[nodiscard]] Admitted admitted();
    void start(Admitted admitted);

    const qint64 total_;
    const qint64 mostForOne_;
    const int turns_;
    mutable std::mutex mutex_;
    std::condition_variable roomMade_;
    qint64 used_ = 0;
    /// For turns that have not taken their share yet.
    qint64 kept_ = 0;
    int turnsTaken_ = 0;
    /// Those that wait in `reserve`.
    int blocked_ = 0;
    /// By what each holds in all; those that hold the same in the order they came.
    std::multimap<qint64, Waiting> waiting_;
    std::atomic_bool closed_{false};
};

} // namespace zv
