#pragma once

#include <QString>

namespace zv {

/// What the service is told about this computer.
///
/// The real serial number and hardware UUID are root's, and the machine id must not leave the machine, so the three
/// identifiers are keyed hashes of it, or of a stored random value where there is none. They survive restarts.
struct DeviceIdentity {
    QString model;           ///< the firmware's product name; empty when it has none
    QString machine;         ///< the processor architecture, such as "x86_64"
    QString osVersion;       ///< "major.minor.patch" of the kernel
    QString hardwareAddress; ///< "aa:bb:cc:dd:ee:ff" of the first physical interface; empty when there is none
    QString serialNumber;    ///< 12 upper-case hexadecimal digits
    QString platformUuid;    ///< upper case, with hyphens
    QString sharedDeviceId;  ///< 40 lower-case hexadecimal digits

    static DeviceIdentity read();
};

} // namespace zv
