/*
 * Turns logind's PrepareForSleep signal into willSleep when it carries true and didWake when it
 * carries false.
 */
#include "platform/session/SleepMonitor.h"

#include <QDBusConnection>

namespace zv {

SleepMonitor::SleepMonitor(QObject* parent) : QObject(parent)
{
    // The slot is looked up by this text at run time, so its name and signature must match.
    QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                         SLOT(prepareForSleep(bool)));
}

void SleepMonitor::prepareForSleep(bool isGoingToSleep)
{
    if (isGoingToSleep)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}

} // namespace zv
