#include "comm/service/ZVConfigRequest.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/request/QueryText.h"

std::optional<QString> ZVConfigRequest::buildURL() const
{
    return EncryptRequestQuery(zv::formatQuery(
        "user=%1&idfa=%2&openudid=%3&uuid=%1&prod=%4&source=%5&corp=zeva&type=getconfig&phonenum=", GetAppUserUuid(),
        GetAppMacAddress(), GetAppSharedDeviceId(), GetAppProdTag(), GetAppInstallSource()));
}
