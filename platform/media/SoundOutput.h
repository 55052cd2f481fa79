#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

struct pa_operation;
struct pa_stream;

namespace zv {

class SoundConnection;

/// One stream of 32-bit float samples to the sound server, over the program's one connection to it. A corked stream
/// holds what is written without playing it, and nothing of it wakes the process. Every call is made on one thread;
/// `wake` is called on the connection's own thread whenever the stream wants more sound or has changed state, and
/// should do no more than nudge the thread that writes.
class SoundOutput {
public:
    explicit SoundOutput(std::function<void()> wake);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Starts corked when `corked`. False when no sound server takes the stream.
    bool open(int rate, int channels, bool corked);
    /// False once the server has gone away or let go of the stream, as when its device vanished.
    [[nodiscard]] bool isWorking() const;
    /// How many samples the server takes now, a whole number of frames; none while its buffer is full.
    [[nodiscard]] size_t room() const;
    bool write(const float* samples, size_t count);
    void setCorked(bool corked);
    /// Drops what has not been played.
    void flush();
    /// Plays what has been written, even if it is less than the stream waits for before it starts by itself.
    void start();
    /// How long what has been written will sound before the last of it is heard: as the server last told it, moved on
    /// by the time since. The server is asked again now and then while the stream plays, never while it is corked.
    [[nodiscard]] std::chrono::microseconds latency();
    /// The same, asked of the server now and waited for.
    [[nodiscard]] std::chrono::microseconds measuredLatency();

private:
    static void onStateChange(pa_stream* stream, void* self);
    static void onRoom(pa_stream* stream, size_t bytes, void* self);
    /// Its `connection` outlives every stream, so an answer that comes after the stream was let go of finds it.
    static void onAnswer(pa_stream* stream, int success, void* connection);
    void askTiming();
    [[nodiscard]] std::chrono::microseconds lastLatency();

    const std::function<void()> wake_;
    SoundConnection* connection_ = nullptr;
    pa_stream* stream_ = nullptr;
    size_t frameBytes_ = 0;
    int rate_ = 0;
    bool corked_ = false;
    bool timingStale_ = true;        ///< Corking, uncorking or flushing made the server's last answer useless.
    pa_operation* timing_ = nullptr; ///< The question of the latency, while its answer is on its way.
    std::chrono::steady_clock::time_point timingAskedAt_;
    /// The latency as last known: measured, or counted from what was written since the last flush.
    std::chrono::microseconds latency_{0};
};

} // namespace zv
