#pragma once

#include <QDBusConnection>

namespace zv {

/// Opens a connection of its own, under `name`, to the session bus that the environment names at this moment; the
/// owner closes it with `QDBusConnection::disconnectFromBus(name)`. Not connected when there is no bus.
///
/// The bus library reads the session bus's address once for the whole process and keeps the process's shared
/// connection as it was first made, even when that failed; a connection by the address reaches the bus there now.
QDBusConnection connectToSessionBus(const QString& name);

} // namespace zv
