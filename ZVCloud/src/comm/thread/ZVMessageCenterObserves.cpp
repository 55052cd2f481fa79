/*
 * Keeps the observer list and delivers notifications through it. The public removal and
 * notification methods only build a filter, which remove() and notify() apply to the list under
 * obsLock_. That lock is recursive, so a block called by notify() can re-enter on the same thread
 * and change the list.
 */
#include "comm/thread/ZVMessageCenterObserves.h"

#include <algorithm>

namespace {

auto registration(const void* observer, int type)
{
    return [=](const auto& entry) { return entry.obsId == observer && entry.obsType == type; };
}

constexpr auto kEveryEntry = [](const auto&) { return true; };

} // namespace

void ZVMessageCenterObserves::registObserver(const void* observer, int type, NotifyBlock notifyBlock)
{
    const CAutoLock lock(obsLock_);
    const auto known = std::ranges::find_if(obsList_, registration(observer, type),
                                            [](const auto& entry) -> const Entry& { return *entry; });
    // Replacing the block in place keeps the observer's position in the notification order.
    if (known != obsList_.end())
        (*known)->obsNotifyBlock = std::move(notifyBlock);
    else
        obsList_.push_back(std::make_shared<Entry>(observer, type, std::move(notifyBlock)));
}

void ZVMessageCenterObserves::unregistObserver(const void* observer, int type)
{
    remove(registration(observer, type));
}

void ZVMessageCenterObserves::unregistObserver(const void* observer)
{
    remove([observer](const Entry& entry) { return entry.obsId == observer; });
}

void ZVMessageCenterObserves::unregistObservers()
{
    remove(kEveryEntry);
}

void ZVMessageCenterObserves::notifyObserversWithData(const QVariant& data)
{
    notify(kEveryEntry, data);
}

void ZVMessageCenterObserves::notifyObserversForType(int type, const QVariant& data)
{
    notify([type](const Entry& entry) { return entry.obsType == type; }, data);
}

void ZVMessageCenterObserves::notifyObserversForId(const void* observer, int type, const QVariant& data)
{
    notify(registration(observer, type), data);
}

void ZVMessageCenterObserves::remove(const Filter& matches)
{
    const CAutoLock lock(obsLock_);
    std::erase_if(obsList_, [&](const auto& entry) { return matches(*entry); });
}

void ZVMessageCenterObserves::notify(const Filter& matches, const QVariant& data)
{
    const CAutoLock lock(obsLock_);
    // A block may change the list: an observer that it removes must not be called any more.
    const std::vector<std::weak_ptr<Entry>> snapshot(obsList_.begin(), obsList_.end());
    for (const auto& weakEntry : snapshot) {
        // The snapshot holds weak pointers so that an entry erased by an earlier block can expire
        // and be skipped. Entries added during the round are not in it and wait for the next
        // notification.
        const auto entry = weakEntry.lock();
        if (!entry || !matches(*entry))
            continue;
        // The copy keeps the callable alive while it runs, even if it replaces the block of its
        // own entry; an empty block is skipped.
        if (const NotifyBlock block = entry->obsNotifyBlock)
            block(entry->obsId, entry->obsType, data);
    }
}
