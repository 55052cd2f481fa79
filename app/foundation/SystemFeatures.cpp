/*
 * Answers questions about the running system from its kernel version and from a user default.
 */
#include "app/foundation/SystemFeatures.h"

#include "platform/UserDefaults.h"

#include <QSysInfo>
#include <QVersionNumber>

bool isSystemVersionAtLeast(qint64 version)
{
    // Part by part, since a kernel's patch number can pass 99.
    const QVersionNumber wanted(static_cast<int>(version / 10000), static_cast<int>(version / 100 % 100),
                                static_cast<int>(version % 100));
    // Normalizing drops trailing zeros, so that 10.0.0 equals a reported 10. As an example, 101203
    // asks for 10.12.3.
    return QVersionNumber::fromString(QSysInfo::kernelVersion()).normalized() >= wanted.normalized();
}

bool isTouchBarAvailable()
{
    return zv::UserDefaults::standard().value("TouchBarAvailable").toBool();
}
