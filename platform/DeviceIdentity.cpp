#include "platform/DeviceIdentity.h"

#include "platform/Files.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>
#include <QVersionNumber>

namespace zv {
namespace {

QByteArray readLine(const QString& path)
{
    return readFile(path).value_or("").trimmed();
}

QByteArray machineSeed()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (QByteArray id = readLine(path); !id.isEmpty())
            return id;
    }
    const QString key = "DeviceSeed";
    auto& defaults = UserDefaults::standard();
    if (!defaults.contains(key))
        defaults.setValue(key, QUuid::createUuid().toString(QUuid::Id128));
    return defaults.value(key).toString().toLatin1();
}

QString firstHardwareAddress()
{
    const QDir interfaces("/sys/class/net");
    for (const QString& name : interfaces.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (interfaces.exists(name + "/device"))
            return readLine(interfaces.filePath(name + "/address"));
    }
    return {};
}

QString kernelVersion()
{
    const auto version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return QVersionNumber(version.majorVersion(), version.minorVersion(), version.microVersion()).toString();
}

} // namespace

DeviceIdentity DeviceIdentity::read()
{
    const auto derive = [seed = machineSeed()](const QByteArray& purpose) {
        return QMessageAuthenticationCode::hash("zeva-music " + purpose, seed, QCryptographicHash::Sha256);
    };
    return {
        .model = readLine("/sys/class/dmi/id/product_name"),
        .machine = QSysInfo::currentCpuArchitecture(),
        .osVersion = kernelVersion(),
        .hardwareAddress = firstHardwareAddress(),
        .serialNumber = derive("serial").first(6).toHex().toUpper(),
        .platformUuid = QUuid::fromRfc4122(derive("platform").first(16)).toString(QUuid::WithoutBraces).toUpper(),
        .sharedDeviceId = derive("device").first(20).toHex(),
    };
}

} // namespace zv
