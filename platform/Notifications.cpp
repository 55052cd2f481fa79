/*
 * Carries notifications as Qt signals, with one channel object per name, made by whichever of post
 * and observe asks first. Posting emits the signal on the main thread; observers are connected to
 * it directly and so run within that emission.
 */
#include "platform/Notifications.h"

#include "platform/Dispatch.h"
#include "platform/Shared.h"

#include <map>

namespace zv::notifications {
namespace {

class Channel : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void posted(const zv::Notification& notification);
};

class Centre {
public:
    Channel* channel(const QString& name)
    {
        const std::lock_guard lock(mutex_);
        // Map entries keep their address and none is erased, so the pointer returned stays valid
        // after the lock is released.
        const auto [entry, isNew] = channels_.try_emplace(name);
        // Only the thread an object belongs to may move it, so its creator does that here, before
        // others can see it.
        if (isNew)
            entry->second.moveToThread(QCoreApplication::instance()->thread());
        return &entry->second;
    }

private:
    std::mutex mutex_;
    std::map<QString, Channel> channels_;
};

} // namespace

void post(const QString& name, QVariant object, QVariantMap userInfo)
{
    Channel* channel = shared<Centre>().channel(name);
    runOnMain(channel, [channel, notification = Notification{name, std::move(object), std::move(userInfo)}] {
        Q_EMIT channel->posted(notification);
    });
}

QMetaObject::Connection observe(const QString& name, QObject* owner, std::function<void(const Notification&)> observer)
{
    return QObject::connect(shared<Centre>().channel(name), &Channel::posted, owner, std::move(observer),
                            Qt::DirectConnection);
}

QMetaObject::Connection observe(const QString& name, QObject* owner, std::function<void()> observer)
{
    return observe(name, owner, [observer = std::move(observer)](const Notification&) { observer(); });
}

} // namespace zv::notifications

#include "Notifications.moc"
