#pragma once

#include "platform/media/MediaEngine.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace zv {

/// One song, fetched, decoded and sent to the sound server on a thread of its own. Every call but the constructor and
/// destructor returns at once; the destructor waits for the thread.
class Playback {
public:
    using Milliseconds = MediaEngine::Milliseconds;

    struct Event {
        enum class Kind {
            Prepared,
            SeekDone, ///< `value` is the target reached.
            BufferingStart,
            BufferingUpdate, ///< `value` is the per cent gathered of what is needed to go on.
            BufferingEnd,
            Completed,
            Failed,      ///< `value` is the code and `text` the description.
            Unsupported, ///< The song is of a kind this engine does not decode; nothing has been heard.
        };
        Kind kind;
        qint64 value = 0;
        QString text = {};
    };
    /// Called on the playback's thread.
    using Reporter = std::function<void(Event)>;

    Playback(const MediaAddress& address, Milliseconds start, bool paused, float gain, Reporter reporter);
    ~Playback();
    Q_DISABLE_COPY_MOVE(Playback)

    /// Stops the song as soon as it can; nothing is reported after this returns.
    void stop();
    [[nodiscard]] bool hasFinished() const { return finished_; }

    void setPaused(bool paused);
    void seek(Milliseconds target);
    void setGain(float gain);

    /// What has been heard: as last measured, moved on by the time since while playing, but never beyond what has
    /// been sent.
    [[nodiscard]] Milliseconds position() const;
    [[nodiscard]] Milliseconds duration() const { return Milliseconds(duration_.load()); }
    [[nodiscard]] Milliseconds bufferedAhead() const { return Milliseconds(ahead_.load()); }
    /// Known once the song is prepared.
    [[nodiscard]] MediaFormat format() const;

private:
    class Worker;
    friend class Worker;

    struct Commands {
        bool stop = false;
        bool paused = false;
        float gain = 1;
        std::optional<Milliseconds> seek;
    };

    void report(Event event);
    /// Tells the thread that a command or bytes came.
    void notifyChange();

    const Reporter reporter_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    quint64 changes_ = 0; ///< Counts what `changed_` announced, so that the thread misses none between two waits.
    Commands commands_;
    MediaFormat format_;
    std::atomic<qint64> position_{0};
    std::atomic<qint64> positionTaken_{0}; ///< When `position_` was measured, in milliseconds of the steady clock.
    std::atomic<qint64> sentUpTo_{0};      ///< The position at the end of the sound sent.
    std::atomic<bool> moving_{false};      ///< The song plays, so `position_` moves on with the clock.
    std::atomic<qint64> duration_{0};
    std::atomic<qint64> ahead_{0};
    std::atomic<bool> finished_{false};
    std::mutex reporting_;
    bool silenced_ = false;
    std::thread thread_;
};

} // namespace zv
