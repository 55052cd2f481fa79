#pragma once

#include "comm/thread/CLock.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

/// A list of observers, each registered for an integer type, that a manager notifies in the order of registration.
///
/// Blocks run on the notifying thread, under the list's lock, and may register and unregister. An observer is known
/// by its address alone and must unregister before it dies.
class ZVMessageCenterObserves {
public:
    using NotifyBlock = std::function<void(const void* observer, int type, const QVariant& data)>;

    /// A second registration of the same observer and type replaces the block.
    void registObserver(const void* observer, int type, NotifyBlock notifyBlock);
    void unregistObserver(const void* observer, int type);
    void unregistObserver(const void* observer);
    void unregistObservers();

    void notifyObserversWithData(const QVariant& data);
    void notifyObserversForType(int type, const QVariant& data = {});
    void notifyObserversForId(const void* observer, int type, const QVariant& data = {});

private:
    struct Entry {
        const void* obsId = nullptr;
        int obsType = 0;
        NotifyBlock obsNotifyBlock;
    };
    using Filter = std::function<bool(const Entry&)>;

    void remove(const Filter& matches);
    void notify(const Filter& matches, const QVariant& data);

    CLock obsLock_;
    std::vector<std::shared_ptr<Entry>> obsList_;
};
