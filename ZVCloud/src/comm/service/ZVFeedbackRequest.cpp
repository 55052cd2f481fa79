#include "comm/service/ZVFeedbackRequest.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/request/QueryText.h"

ZVFeedbackRequest::ZVFeedbackRequest(Completion completion, QByteArray body, const QString& contactNum)
    : ZVRequest(std::move(completion), std::nullopt, HttpMethodType::Post), body_(std::move(body)),
      contactNum_(contactNum.trimmed())
{}

std::optional<QString> ZVFeedbackRequest::buildURL() const
{
    return EncryptRequestQuery(
        zv::formatQuery("user=%1&devm=%2&openudid=%3&uuid=%1&prod=%4&corp=zeva&type=feedback&phonenum=%5",
                        GetAppUserUuid(), GetAppMacAddress(), GetAppSharedDeviceId(), GetAppProdTag(), contactNum_));
}
