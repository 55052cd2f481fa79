#include "comm/network/NetStatus.h"

#include "platform/PropertyList.h"
#include "platform/Reachability.h"
#include "platform/Shared.h"

NetStatus& NetStatus::Instance()
{
    return zv::shared<NetStatus>();
}

NetStatus::NetStatus()
{
    connect(&zv::Reachability::instance(), &zv::Reachability::changed, this, &NetStatus::reportChange);
}

NetStatus::Status NetStatus::GetNetworkStatus()
{
    return zv::Reachability::instance().isReachable() ? Status::WiFi : Status::NotReachable;
}

void NetStatus::addObserver(ChangeCB callback, const void* userData)
{
    observers_.push_back({std::move(callback), userData});
}

void NetStatus::removeObserver(const void* userData)
{
    if (const auto observer = std::ranges::find(observers_, userData, &Observer::userData);
        observer != observers_.end())
        observers_.erase(observer);
}

void NetStatus::reportChange()
{
    const Status status = GetNetworkStatus();
    if (std::exchange(lastReported_, status) == status)
        return;
    // A copy, since a callback may remove itself.
    for (const Observer& observer : std::vector(observers_))
        observer.callback(status);
}

std::optional<QString> ZVLNetWorkmsg::NetWorkStatusToMsg(int code)
{
    static const QVariantMap kMessages = zv::plist::read(":/NetWorkMsg.plist").value_or(QVariant()).toMap();
    const QVariant message = kMessages.value(QString::number(code));
    return message.isValid() ? std::optional(message.toString()) : std::nullopt;
}
