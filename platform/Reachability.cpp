/*
 * Derives a status from the running network interfaces and emits a signal when it changes. The
 * constructor takes the first reading and, unless the service is local, opens a netlink socket
 * whose messages trigger refresh. force goes through refresh as well, so both emit only on a real
 * change.
 */
#include "platform/Reachability.h"

#include "platform/ServiceSettings.h"
#include "platform/Shared.h"

#include <QSocketNotifier>
#include <QUrl>

#include <ifaddrs.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <unistd.h>

namespace zv {
namespace {

using Status = Reachability::Status;

bool isLoopback(const QString& address)
{
    const QString host = QUrl(address).host();
    return host == "localhost" || host == "::1" || host.startsWith("127.");
}

bool isConnected(const ifaddrs& interface)
{
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

Status statusOfInterfaces()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Status::WiFi;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    Status status = Status::NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!isConnected(*interface))
            continue;
        // One connected interface of another kind settles it, so Cellular needs all connected
        // names to start with "ww": wwan0 alone gives Cellular, wwan0 and eth0 give WiFi.
        if (!std::string_view(interface->ifa_name).starts_with("ww"))
            return Status::WiFi;
        status = Status::Cellular;
    }
    return status;
}

} // namespace

Reachability& Reachability::instance()
{
    return shared<Reachability>();
}

Reachability::Reachability()
    : serviceIsLocal_(isLoopback(serviceAddress("catalogue"))),
      status_(serviceIsLocal_ ? Status::WiFi : statusOfInterfaces())
{
    if (!serviceIsLocal_)
        watchInterfaces();
}

Reachability::~Reachability()
{
    // The notifier must go before its descriptor is closed; left to QObject, it would be deleted
    // only after this body. With a local service there is none, and deleting null does nothing.
    delete findChild<QSocketNotifier*>();
    if (netlink_ >= 0)
        close(netlink_);
}

void Reachability::force(std::optional<Status> status)
{
    forced_ = status;
    refresh();
}

void Reachability::watchInterfaces()
{
    netlink_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    if (netlink_ < 0 || bind(netlink_, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) != 0) {
        status_ = Status::WiFi; // nothing would ever take back a "not reachable"
        return;
    }
    auto* notifier = new QSocketNotifier(netlink_, QSocketNotifier::Read, this);
    // Reading one byte is enough, since the kernel drops the rest of a datagram. The socket does
    // not block, so recv fails once the queue is empty and ends the loop.
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // The messages only say that something changed.
        for (char ignored = 0; recv(netlink_, &ignored, 1, 0) > 0;) {
        }
        refresh();
    });
}

void Reachability::refresh()
{
    const Status status = forced_ ? *forced_ : serviceIsLocal_ ? Status::WiFi : statusOfInterfaces();
    // The new value is stored before the signal, so a slot that asks status() sees it.
    if (status_.exchange(status) != status)
        Q_EMIT changed(status);
}

} // namespace zv
