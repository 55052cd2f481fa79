#include "comm/appinfo/InstallInfo.h"

#include "platform/PropertyList.h"

InstallInfo InstallInfo::load()
{
    const auto resource = [](const QString& path) { return zv::plist::read(path).value_or(QVariant()).toMap(); };
    const QVariantMap install = resource(":/Install.plist");

    InstallInfo info;
    info.product = install["Product"].toString();
    info.platform = install["Platform"].toString();
    info.versionString = install["VersionString"].toString();
    info.version = install["Version"].toUInt();
    info.prodTag = info.product + '_' + info.platform + '_' + info.versionString;
    info.appleId = resource(":/TargetConfig.plist").value("AppleID").toString();
    return info;
}
