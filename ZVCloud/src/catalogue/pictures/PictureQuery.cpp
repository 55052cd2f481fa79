#include "catalogue/pictures/PictureQuery.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/coding/UrlCoding.h"
#include "comm/request/QueryText.h"
#include "comm/text/StringHelpers.h"

QString zv::pictureServiceAddress()
{
    const CAppInfo& app = CAppInfo::GetInstance();
    return app.GetPicServerUrl() + formatQuery("user=%1&openudid=%2&uuid=%1&prod=%3&corp=zeva&source=%4&vipver=%3",
                                               app.GetUserUuid(), app.GetSharedDeviceId(), app.GetProdTag(),
                                               app.GetInstallSource());
}

QString zv::pictureQueryText(const QString& text)
{
    constexpr qsizetype kLongestText = 85;
    return PercentEncodeAll(subStringtoMaxByteIndex(text, kLongestText).toUtf8());
}
