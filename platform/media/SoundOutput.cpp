#include "platform/media/SoundOutput.h"

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace zv {
namespace {

using namespace std::chrono_literals;

/// What the sound server holds ahead of the speakers: short, so that the first sample is heard soon after it is sent
/// and a change of volume soon after it is made.
constexpr auto kServerBuffer = 150ms;
/// The server asks for more once this much has room: each request wakes the connection's thread and the song's,
/// and the server keeps twice this apart from its device's own buffer, so that a late answer is not heard.
constexpr auto kRefill = 40ms;
/// The server begins as soon as it has this much, rather than its whole buffer.
constexpr auto kStartAfter = 10ms;
/// Between the server's answers the stream's clock moves the latency on; it drifts little in a second.
constexpr auto kTimingEvery = 1s;

constexpr const char* kName = "Zeva音乐";

/// The sound server's library, opened by the first song: it brings a dozen others (codecs for sound files among
/// them) that a program which has played nothing has no use for.
struct Library {
    decltype(&pa_threaded_mainloop_new) newLoop = nullptr;
    decltype(&pa_threaded_mainloop_start) startLoop = nullptr;
    decltype(&pa_threaded_mainloop_get_api) loopApi = nullptr;
    decltype(&pa_threaded_mainloop_lock) lock = nullptr;
    decltype(&pa_threaded_mainloop_unlock) unlock = nullptr;
    decltype(&pa_threaded_mainloop_wait) wait = nullptr;
    decltype(&pa_threaded_mainloop_signal) signal = nullptr;
    decltype(&pa_context_new) newContext = nullptr;
    decltype(&pa_context_set_state_callback) onContextState = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_disconnect) disconnectContext = nullptr;
    decltype(&pa_context_unref) unrefContext = nullptr;
    decltype(&pa_stream_new) newStream = nullptr;
    decltype(&pa_stream_set_state_callback) onStreamState = nullptr;
    decltype(&pa_stream_set_write_callback) onWritable = nullptr;
    decltype(&pa_stream_connect_playback) connectPlayback = nullptr;
    decltype(&pa_stream_get_state) streamState = nullptr;
    decltype(&pa_stream_disconnect) disconnectStream = nullptr;
    decltype(&pa_stream_unref) unrefStream = nullptr;
    decltype(&pa_stream_writable_size) writableSize = nullptr;
    decltype(&pa_stream_write) write = nullptr;
    decltype(&pa_stream_cork) cork = nullptr;
    decltype(&pa_stream_flush) flush = nullptr;
    decltype(&pa_stream_trigger) trigger = nullptr;
    decltype(&pa_stream_update_timing_info) updateTiming = nullptr;
    decltype(&pa_stream_get_latency) latency = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_unref) unrefOperation = nullptr;

    /// Null when the library is not there.
    static const Library* get()
    {
        static const std::optional<Library> library = load();
        return library ? &*library : nullptr;
    }

    /// Lets go of an operation whose outcome nobody waits for.
    void forget(pa_operation* operation) const
    {
        if (operation)
            unrefOperation(operation);
    }

private:
    static std::optional<Library> load()
    {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        Library l;
        const auto bind = [handle](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        const bool complete =
            bind(l.newLoop, "pa_threaded_mainloop_new") && bind(l.startLoop, "pa_threaded_mainloop_start") &&
            bind(l.loopApi, "pa_threaded_mainloop_get_api") && bind(l.lock, "pa_threaded_mainloop_lock") &&
            bind(l.unlock, "pa_threaded_mainloop_unlock") && bind(l.wait, "pa_threaded_mainloop_wait") &&
            bind(l.signal, "pa_threaded_mainloop_signal") && bind(l.newContext, "pa_context_new") &&
            bind(l.onContextState, "pa_context_set_state_callback") && bind(l.connect, "pa_context_connect") &&
            bind(l.contextState, "pa_context_get_state") && bind(l.disconnectContext, "pa_context_disconnect") &&
            bind(l.unrefContext, "pa_context_unref") && bind(l.newStream, "pa_stream_new") &&
            bind(l.onStreamState, "pa_stream_set_state_callback") &&
            bind(l.onWritable, "pa_stream_set_write_callback") &&
            bind(l.connectPlayback, "pa_stream_connect_playback") && bind(l.streamState, "pa_stream_get_state") &&
            bind(l.disconnectStream, "pa_stream_disconnect") && bind(l.unrefStream, "pa_stream_unref") &&
            bind(l.writableSize, "pa_stream_writable_size") && bind(l.write, "pa_stream_write") &&
            bind(l.cork, "pa_stream_cork") && bind(l.flush, "pa_stream_flush") &&
            bind(l.trigger, "pa_stream_trigger") && bind(l.updateTiming, "pa_stream_update_timing_info") &&
            bind(l.latency, "pa_stream_get_latency") && bind(l.operationState, "pa_operation_get_state") &&
            bind(l.unrefOperation, "pa_operation_unref");
        return complete ? std::optional(l) : std::nullopt;
    }
};

} // namespace

/// The program's one connection to the sound server, with the thread that serves it. It is made by the first song
/// and made again by the next one after the server went away; it lasts until the program ends. Its thread sleeps
/// while no stream plays.
class SoundConnection {
public:
    /// Null when there is no library for it.
    static SoundConnection* get()
    {
        static SoundConnection* const connection = make();
        return connection;
    }

    /// Holds the connection's lock, without which nothing of it may be touched.
    class Lock {
    public:
        explicit Lock(const SoundConnection& connection) : connection_(connection)
        {
            connection_.pa.lock(connection_.loop_);
        }
        ~Lock() { connection_.pa.unlock(connection_.loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const SoundConnection& connection_;
    };

    /// Until something the connection's thread handles tells those who wait; with the lock held.
    void wait() const { pa.wait(loop_); }
    void signal() const { pa.signal(loop_, 0); }

    /// The context, connected first when it is not; null when no server answers. With the lock held.
    pa_context* context()
    {
        bool connected = false;
        for (;;) {
            if (!context_) {
                if (std::exchange(connected, true))
                    return nullptr;
                context_ = pa.newContext(pa.loopApi(loop_), kName);
                if (!context_)
                    return nullptr;
                pa.onContextState(context_, &SoundConnection::onStateChange, this);
                if (pa.connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
                    drop();
                    return nullptr;
                }
            }
            const pa_context_state_t state = pa.contextState(context_);
            if (state == PA_CONTEXT_READY)
                return context_;
            if (!PA_CONTEXT_IS_GOOD(state))
                drop();
            else
                wait();
        }
    }

    const Library& pa;

private:
    SoundConnection(const Library& library, pa_threaded_mainloop* loop) : pa(library), loop_(loop) {}

    static SoundConnection* make()
    {
        const Library* library = Library::get();
        if (!library)
            return nullptr;
        pa_threaded_mainloop* loop = library->newLoop();
        if (!loop)
            return nullptr;
        if (library->startLoop(loop) < 0)
            return nullptr;
        return new SoundConnection(*library, loop);
    }

    static void onStateChange(pa_context*, void* self) { static_cast<SoundConnection*>(self)->signal(); }

    void drop()
    {
        pa.onContextState(context_, nullptr, nullptr);
        pa.disconnectContext(context_);
        pa.unrefContext(context_);
        context_ = nullptr;
    }

    pa_threaded_mainloop* const loop_;
    pa_context* context_ = nullptr;
};

SoundOutput::SoundOutput(std::function<void()> wake) : wake_(std::move(wake)) {}

SoundOutput::~SoundOutput()
{
    if (!stream_)
        return;
    const SoundConnection::Lock lock(*connection_);
    const Library& pa = connection_->pa;
    pa.onStreamState(stream_, nullptr, nullptr);
    pa.onWritable(stream_, nullptr, nullptr);
    if (timing_)
        pa.unrefOperation(timing_);
    pa.disconnectStream(stream_);
    pa.unrefStream(stream_);
}

bool SoundOutput::open(int rate, int channels, bool corked)
{
    connection_ = SoundConnection::get();
    if (!connection_)
        return false;
    const SoundConnection::Lock lock(*connection_);
    const Library& pa = connection_->pa;
    pa_context* context = connection_->context();
    if (!context)
        return false;
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
    stream_ = pa.newStream(context, kName, &spec, nullptr);
    if (!stream_)
        return false;
    rate_ = rate;
    frameBytes_ = static_cast<size_t>(channels) * sizeof(float);
    corked_ = corked;
    pa.onStreamState(stream_, &SoundOutput::onStateChange, this);
    pa.onWritable(stream_, &SoundOutput::onRoom, this);
    const auto bytesOf = [&](std::chrono::milliseconds time) {
        return static_cast<uint32_t>(time.count() * rate / 1000 * static_cast<int64_t>(frameBytes_));
    };
    constexpr auto kUnset = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{kUnset, bytesOf(kServerBuffer), bytesOf(kStartAfter), bytesOf(kRefill), kUnset};
    // The latency is asked for when it is needed, so that a paused song's connection stays silent.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY |
                                                      (corked ? PA_STREAM_START_CORKED : 0));
    if (pa.connectPlayback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        return false;
    while (pa.streamState(stream_) == PA_STREAM_CREATING)
        connection_->wait();
    return pa.streamState(stream_) == PA_STREAM_READY;
}

bool SoundOutput::isWorking() const
{
    if (!stream_)
        return false;
    const SoundConnection::Lock lock(*connection_);
    return connection_->pa.streamState(stream_) == PA_STREAM_READY;
}

size_t SoundOutput::room() const
{
    const SoundConnection::Lock lock(*connection_);
    const Library& pa = connection_->pa;
    if (pa.streamState(stream_) != PA_STREAM_READY)
        return 0;
    const size_t bytes = pa.writableSize(stream_);
    return bytes == static_cast<size_t>(-1) ? 0 : bytes / frameBytes_ * (frameBytes_ / sizeof(float));
}

bool SoundOutput::write(const float* samples, size_t count)
{
    const SoundConnection::Lock lock(*connection_);
    if (connection_->pa.write(stream_, samples, count * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return false;
    const auto frames = static_cast<int64_t>(count * sizeof(float) / frameBytes_);
    latency_ += std::chrono::microseconds(frames * 1'000'000 / rate_);
    return true;
}

void SoundOutput::setCorked(bool corked)
{
    const SoundConnection::Lock lock(*connection_);
    connection_->pa.forget(connection_->pa.cork(stream_, corked ? 1 : 0, nullptr, nullptr));
    corked_ = corked;
    timingStale_ = true;
}

void SoundOutput::flush()
{
    const SoundConnection::Lock lock(*connection_);
    connection_->pa.forget(connection_->pa.flush(stream_, nullptr, nullptr));
    latency_ = 0us;
    timingStale_ = true;
}

void SoundOutput::start()
{
    const SoundConnection::Lock lock(*connection_);
    connection_->pa.forget(connection_->pa.trigger(stream_, nullptr, nullptr));
}

std::chrono::microseconds SoundOutput::latency()
{
    const SoundConnection::Lock lock(*connection_);
    const Library& pa = connection_->pa;
    const auto latency = lastLatency();
    if (timing_ && pa.operationState(timing_) != PA_OPERATION_RUNNING) {
        pa.unrefOperation(timing_);
        timing_ = nullptr;
    }
    if (!timing_ && (timingStale_ || (!corked_ && std::chrono::steady_clock::now() - timingAskedAt_ >= kTimingEvery)))
        askTiming();
    return latency;
}

std::chrono::microseconds SoundOutput::measuredLatency()
{
    const SoundConnection::Lock lock(*connection_);
    const Library& pa = connection_->pa;
    pa_operation* asked = pa.updateTiming(stream_, &SoundOutput::onAnswer, connection_);
    if (!asked)
        return latency_;
    while (pa.operationState(asked) == PA_OPERATION_RUNNING)
        connection_->wait();
    pa.unrefOperation(asked);
    timingStale_ = false;
    return lastLatency();
}

/// With the lock held.
void SoundOutput::askTiming()
{
    timing_ = connection_->pa.updateTiming(stream_, &SoundOutput::onAnswer, connection_);
    if (timing_) {
        timingStale_ = false;
        timingAskedAt_ = std::chrono::steady_clock::now();
    }
}

/// With the lock held. Until the server has told it, the latency is what was written since the last flush.
std::chrono::microseconds SoundOutput::lastLatency()
{
    pa_usec_t latency = 0;
    int negative = 0;
    if (connection_->pa.latency(stream_, &latency, &negative) == 0)
        latency_ = negative ? 0us : std::chrono::microseconds(latency);
    return latency_;
}

void SoundOutput::onStateChange(pa_stream*, void* self)
{
    auto& output = *static_cast<SoundOutput*>(self);
    output.connection_->signal();
    output.wake_();
}

void SoundOutput::onRoom(pa_stream*, size_t, void* self)
{
    static_cast<SoundOutput*>(self)->wake_();
}

void SoundOutput::onAnswer(pa_stream*, int, void* connection)
{
    static_cast<SoundConnection*>(connection)->signal();
}

} // namespace zv
