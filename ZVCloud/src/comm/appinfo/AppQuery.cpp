#include "comm/appinfo/AppQuery.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/coding/UrlCoding.h"

namespace {

QString ask(QString (CAppInfo::*getter)() const)
{
    const CAppInfo* info = CAppInfo::GetExisting();
    return info ? (info->*getter)() : QString();
}

/// The two shared queries differ only in the field after "user" and in one before "vipver".
QString sharedQuery(const QString& deviceField, const QString& userField)
{
    if (!CAppInfo::GetExisting())
        return {};
    return QString("user=%1&%2&openudid=%3&uuid=%1&prod=%4&corp=zeva&source=%5%6&vipver=%4")
        .arg(zv::guardQueryValue(GetAppUserUuid()), deviceField, GetAppSharedDeviceId(), GetAppProdTag(),
             GetAppInstallSource(), userField);
}

} // namespace

QString GetAppMobiUrl()
{
    return CAppInfo::GetExisting() ? ask(&CAppInfo::GetMobiUrl) : ServerUrls::builtIn().mobiUrl;
}

QString GetAppMobiUrl2()
{
    return CAppInfo::GetExisting() ? ask(&CAppInfo::GetMobiUrl2) : ServerUrls::builtIn().mobiUrl;
}

QString GetAppStoreUrl()
{
    return ask(&CAppInfo::GetAppStoreLink);
}

QString GetAppNetworkType()
{
    return CAppInfo::GetExisting() ? CAppInfo::GetNetworkTypeText() : QString();
}

QString GetAppDeviceModel()
{
    return ask(&CAppInfo::GetDeviceModel);
}

QString GetAppSerialNumber()
{
    return ask(&CAppInfo::GetSerialNumber);
}

QString GetAppPlatformUuid()
{
    return ask(&CAppInfo::GetPlatformUuid);
}

QString GetAppMacAddress()
{
    return zv::guardQueryValue(ask(&CAppInfo::GetMacAddress));
}

QString GetAppIdfa()
{
    return {};
}

QString GetAppSharedDeviceId()
{
    return ask(&CAppInfo::GetSharedDeviceId);
}

QString GetAppUserUuid()
{
    return ask(&CAppInfo::GetUserUuid);
}

QString GetAppOsVersion()
{
    return ask(&CAppInfo::GetOsVersion);
}

QString GetAppProdTag()
{
    return ask(&CAppInfo::GetProdTag);
}

QString GetAppInstallSource()
{
    return ask(&CAppInfo::GetInstallSource);
}

QString BuildAppDeviceQuery()
{
    return sharedQuery("devm=" + GetAppMacAddress(), {});
}

QString BuildAppUserQuery(const QString& userId)
{
    return sharedQuery("idfa=" + GetAppIdfa(), "&uid=" + zv::guardQueryValue(userId));
}
