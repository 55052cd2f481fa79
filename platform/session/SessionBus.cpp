/*
 * Connects by the address in the environment or, where that is unset or empty, by Qt's own lookup.
 */
#include "platform/session/SessionBus.h"

namespace zv {

QDBusConnection connectToSessionBus(const QString& name)
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    return address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                             : QDBusConnection::connectToBus(address, name);
}

} // namespace zv
