/*
 * Keeps closures for the instances that shared() makes and runs them at quit in two passes:
 * shut-downs, newest first, while everything still exists, then destruction. An instance registers
 * once its start-up is over, so one that it asked for meanwhile stands earlier in the list and
 * outlives it.
 */
#include "platform/Shared.h"

#include "platform/Dispatch.h"

#include <optional>
#include <vector>

namespace zv {
namespace {

struct Entry {
    std::function<void()> shutDown;
    std::function<void()> destroy;
};

std::mutex registryMutex;
std::vector<Entry> registry;

std::function<void()> takeNewestShutDown()
{
    const std::lock_guard lock(registryMutex);
    for (auto entry = registry.rbegin(); entry != registry.rend(); ++entry) {
        // The entry stays listed for its destruction. Its closure runs after the lock is gone,
        // since it may register another instance.
        if (entry->shutDown)
            return std::exchange(entry->shutDown, nullptr);
    }
    return nullptr;
}

std::optional<Entry> takeNewest()
{
    const std::lock_guard lock(registryMutex);
    if (registry.empty())
        return std::nullopt;
    Entry entry = std::move(registry.back());
    registry.pop_back();
    return entry;
}

/// Shutting one instance down, or a background job, may make another; those get their turn as well.
void shutDownAll()
{
    while (const auto shutDown = takeNewestShutDown())
        shutDown();
    waitForBackgroundJobs();
    while (const auto shutDown = takeNewestShutDown())
        shutDown();
}

} // namespace

void detail::registerShared(std::function<void()> shutDown, std::function<void()> destroy)
{
    const std::lock_guard lock(registryMutex);
    registry.push_back({std::move(shutDown), std::move(destroy)});
}

void shutDownShared()
{
    shutDownAll();
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (const auto entry = takeNewest()) {
        // Still set for an instance made after the shut-downs, for example by a destructor.
        if (entry->shutDown)
            entry->shutDown();
        entry->destroy();
    }
    discardMainThreadJobs();
}

} // namespace zv
