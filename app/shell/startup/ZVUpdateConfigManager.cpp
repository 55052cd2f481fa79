/*
 * Sends one request and reads a single switch out of the reply, passing it on to the server
 * settings.
 */
#include "app/shell/startup/ZVUpdateConfigManager.h"

#include "comm/coding/Base64.h"
#include "comm/coding/Gb18030.h"
#include "comm/config/CServerConfig.h"
#include "comm/json/DictReader.h"
#include "comm/service/ZVConfigRequest.h"

#include <QJsonDocument>

namespace {

constexpr qsizetype kMaxConfigBytes = 4095;

} // namespace

void ZVUpdateConfigManager::checkUpdateConfig()
{
    std::make_shared<ZVConfigRequest>(ZVRequest::Completion(this, appStoreRequestCallback))->sendRequest();
}

void ZVUpdateConfigManager::appStoreRequestCallback(const OnCompleteParam& answer)
{
    if (answer.error)
        return;
    QByteArray json = QX_AllowLossyConversion_GB18030String(Base64Decode(answer.data)).toUtf8().left(kMaxConfigBytes);
    // The reply may quote with apostrophes, which JSON does not allow:
    // `{'appstore':{'appStoreReview':true}}` parses after the swap. Text that fails to parse gives
    // an empty object, so the switch stays as it is.
    const DictReader config(QJsonDocument::fromJson(json.replace('\'', '"')).object());
    if (DictReader(config["appstore"])["appStoreReview"].BoolValue())
        CServerConfig::GetInstance().SetMacAppStoreReview(true);
}
