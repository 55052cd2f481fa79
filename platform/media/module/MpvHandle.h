#pragma once

#include <QByteArray>
#include <QObject>

#include <mpv/client.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace zv {

/// Owns one libmpv player. Every request is asynchronous and is carried out in the order made; the player's events,
/// the replies among them, are handed over on the main thread.
class MpvHandle {
public:
    struct Option {
        const char* name;
        const char* value;
    };
    using EventHandler = std::function<void(const mpv_event&)>;

    /// Null when the player cannot be started with all of `options`.
    [[nodiscard]] static std::unique_ptr<MpvHandle> create(std::span<const Option> options);
    ~MpvHandle();
    Q_DISABLE_COPY_MOVE(MpvHandle)

    /// Call once, on the main thread.
    void deliverEventsTo(EventHandler handler);

    /// `tag` comes back as the `reply_userdata` of the reply.
    void command(std::initializer_list<const char*> words, quint64 tag = 0);
    void set(const char* property, const QByteArray& value);
    void request(const char* property, mpv_format format, quint64 tag);
    void observe(const char* property, mpv_format format);

private:
    explicit MpvHandle(mpv_handle* handle) : handle_(handle) {}
    void wake();
    void drainEvents();

    mpv_handle* handle_;
    EventHandler handler_;
    std::unique_ptr<QObject> mainThread_;
    std::atomic_flag drainPending_;
};

} // namespace zv
