#include "comm/network/CIpv4Address.h"

#include "comm/text/StringHelpers.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <bit>
#include <memory>

using Bytes = std::array<quint8, 4>;

CIpv4Address::CIpv4Address(const sockaddr_in& address)
    : CIpv4Address(std::bit_cast<Bytes>(address.sin_addr), ntohs(address.sin_port))
{}

CIpv4Address::CIpv4Address(const QString& address, quint16 port)
    : CIpv4Address(std::bit_cast<Bytes>(inet_addr(qPrintable(address))), port)
{}

CIpv4Address::CIpv4Address(const QString& addressAndPort)
{
    const QStringList parts = QString(addressAndPort).replace(':', '.').split('.');
    qsizetype next = 0;
    for (quint8& byte : bytes_)
        byte = static_cast<quint8>(zv::leadingInt(parts.value(next++)));
    port_ = static_cast<quint16>(zv::leadingInt(parts.value(next)));
}

QList<CIpv4Address> CIpv4Address::resolve(const QString& host)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (host.isEmpty() || getaddrinfo(qPrintable(host), nullptr, &hints, &first) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

    QList<CIpv4Address> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next)
        addresses.emplaceBack(*reinterpret_cast<const sockaddr_in*>(entry->ai_addr));
    return addresses;
}

QString CIpv4Address::ToString() const
{
    return QString::asprintf("%u.%u.%u.%u:%u", bytes_[0], bytes_[1], bytes_[2], bytes_[3], port_);
}
