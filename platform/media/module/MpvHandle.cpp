#include "platform/media/module/MpvHandle.h"

#include <QCoreApplication>
#include <QVarLengthArray>

namespace zv {
namespace {

/// Drains the player's events on the main thread when a bare event reaches it. Nothing that the player's thread made
/// is read here: what Qt hands over between threads, ThreadSanitizer cannot follow.
class Drainer final : public QObject {
public:
    explicit Drainer(std::function<void()> drain) : drain_(std::move(drain)) {}

protected:
    void customEvent(QEvent*) override { drain_(); }

private:
    std::function<void()> drain_;
};

} // namespace

std::unique_ptr<MpvHandle> MpvHandle::create(std::span<const Option> options)
{
    mpv_handle* handle = mpv_create();
    if (!handle)
        return nullptr;
    std::unique_ptr<MpvHandle> player(new MpvHandle(handle));
    for (const auto& [name, value] : options) {
        // A library built without a feature also lacks the option that turns it off.
        const int result = mpv_set_option_string(handle, name, value);
        if (result < 0 && result != MPV_ERROR_OPTION_NOT_FOUND)
            return nullptr;
    }
    if (mpv_initialize(handle) < 0)
        return nullptr;
    mpv_request_log_messages(handle, "error");
    return player;
}

MpvHandle::~MpvHandle()
{
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
}

void MpvHandle::deliverEventsTo(EventHandler handler)
{
    handler_ = std::move(handler);
    mainThread_ = std::make_unique<Drainer>([this] { drainEvents(); });
    mpv_set_wakeup_callback(
        handle_, [](void* self) { static_cast<MpvHandle*>(self)->wake(); }, this);
}

void MpvHandle::command(std::initializer_list<const char*> words, quint64 tag)
{
    QVarLengthArray<const char*> terminated(words);
    terminated.append(nullptr);
    mpv_command_async(handle_, tag, terminated.data());
}

void MpvHandle::set(const char* property, const QByteArray& value)
{
    const char* text = value.constData();
    mpv_set_property_async(handle_, 0, property, MPV_FORMAT_STRING, static_cast<void*>(&text));
}

void MpvHandle::request(const char* property, mpv_format format, quint64 tag)
{
    mpv_get_property_async(handle_, tag, property, format);
}

void MpvHandle::observe(const char* property, mpv_format format)
{
    mpv_observe_property(handle_, 0, property, format);
}

void MpvHandle::wake()
{
    if (!drainPending_.test_and_set())
        QCoreApplication::postEvent(mainThread_.get(), new QEvent(QEvent::User));
}

void MpvHandle::drainEvents()
{
    drainPending_.clear();
    for (;;) {
        const mpv_event* event = mpv_wait_event(handle_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        handler_(*event);
    }
}

} // namespace zv
