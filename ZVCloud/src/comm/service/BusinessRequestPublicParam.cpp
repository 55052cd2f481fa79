#include "comm/service/BusinessRequestPublicParam.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/network/ZVTelephonyUtils.h"
#include "comm/request/QueryText.h"
#include "comm/request/RequestIdentity.h"

QString BusinessRequestPublicParam::bulidURLStingWithBaseString(const QString& base, const QString& apivesion)
{
    const auto orZero = [](const QString& text) { return text.isEmpty() ? QString("0") : text; };
    const RequestIdentity& identity = RequestIdentity::shared();
    const QString source = orZero(GetAppInstallSource());
    const QSizeF screen = CAppInfo::GetScreenSize();

    QString url = base;
    url += zv::formatQuery("?appuid=%1&uid=%2&ver=%3&src=%4&netType=WIFI&province=0&city=0&latitude=0&longtitude=0",
                           identity.recommendId(), orZero(GetAppSerialNumber()), orZero(GetAppProdTag()), source);
    url += zv::formatQuery("&screenLevel=1&loginUid=%1&devicetype=%2&operator=%3&width=%4&height=%5&plat=ip",
                           identity.userId(), GetAppDeviceModel(), ZVTelephonyUtils::getTelecomProviderType(),
                           static_cast<int>(screen.width()), static_cast<int>(screen.height()));
    if (!apivesion.isEmpty())
        url += zv::formatQuery("&apiversion=%1", apivesion);
    return url + zv::formatQuery("&source=%1", source);
}
