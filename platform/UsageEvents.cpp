/*
 * Turns each call into one debug line; of the secret it tells just whether there is one.
 */
#include "platform/UsageEvents.h"

#include "platform/Log.h"

namespace zv::usage {

void start(const QString& applicationSecret)
{
    qCDebug(trace) << "usage events start" << (applicationSecret.isEmpty() ? "without" : "with") << "a secret";
}

void track(const QString& event, const QString& type)
{
    qCDebug(trace) << "usage event" << event << "Type" << type;
}

} // namespace zv::usage
