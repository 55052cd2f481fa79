#pragma once

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <mutex>

namespace zv {

namespace detail {
void registerShared(std::function<void()> shutDown, std::function<void()> destroy);

template <class T>
struct SharedSlot {
    static inline std::recursive_mutex mutex;
    static inline T* made = nullptr;              // set once constructed; guarded by the mutex
    static inline std::atomic<T*> ready{nullptr}; // set once started up
};
} // namespace detail

/// The one instance of T, default-constructed on first use, from any thread; a QObject ends up on the main thread.
///
/// T may have two public operations:
/// - `startUp()` runs right after construction and, unlike the constructor, may call `shared<T>()` again.
/// - `shutDown()` stops its threads and drains its writes at quit, while all other instances still exist.
template <class T>
T& shared()
{
    using Slot = detail::SharedSlot<T>;
    if (T* instance = Slot::ready.load(std::memory_order_acquire))
        return *instance;

    const std::lock_guard lock(Slot::mutex);
    if (Slot::made)
        return *Slot::made;

    T* instance = Slot::made = new T;
    if constexpr (std::is_base_of_v<QObject, T>) {
        if (const QObject* application = QCoreApplication::instance(); application && !instance->parent())
            instance->moveToThread(application->thread());
    }
    if constexpr (requires { instance->startUp(); })
        instance->startUp();

    detail::registerShared(
        [=] {
            if constexpr (requires { instance->shutDown(); })
                instance->shutDown();
        },
        [=] {
            delete instance;
            const std::lock_guard destroyed(Slot::mutex);
            Slot::ready = Slot::made = nullptr;
        });
    Slot::ready.store(instance, std::memory_order_release);
    return *instance;
}

/// The instance of T if something has already asked for it, else null.
template <class T>
T* sharedIfCreated()
{
    using Slot = detail::SharedSlot<T>;
    if (T* instance = Slot::ready.load(std::memory_order_acquire))
        return instance;
    const std::lock_guard lock(Slot::mutex);
    return Slot::made;
}

/// Shuts every shared instance down, newest first, then destroys them in that order and drops what they had
/// posted to the main thread. A later `shared<T>()` starts afresh, which is how tests restart the client.
void shutDownShared();

} // namespace zv
