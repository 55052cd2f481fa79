#pragma once

#include <QList>
#include <QString>

#include <netinet/in.h>

#include <array>

/// An IPv4 address and a port.
class CIpv4Address {
public:
    CIpv4Address(std::array<quint8, 4> bytes, quint16 port) : bytes_(bytes), port_(port) {}
    explicit CIpv4Address(const sockaddr_in& address);
    /// An address that does not parse becomes 255.255.255.255.
    CIpv4Address(const QString& address, quint16 port);
    /// From "a.b.c.d:port"; a part that is missing is 0.
    explicit CIpv4Address(const QString& addressAndPort);

    /// The IPv4 addresses of a host, with port 0. Blocks while the resolver works.
    [[nodiscard]] static QList<CIpv4Address> resolve(const QString& host);

    /// "a.b.c.d:port".
    [[nodiscard]] QString ToString() const;

private:
    std::array<quint8, 4> bytes_{};
    quint16 port_ = 0;
};
