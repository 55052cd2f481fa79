#include "comm/network/CarrierProxy.h"

#include "comm/coding/Base64.h"
#include "comm/coding/Digest.h"
#include "comm/coding/UrlCoding.h"
#include "comm/network/NetStatus.h"
#include "comm/network/ZVTelephonyUtils.h"
#include "platform/Clock.h"
#include "platform/Shared.h"

#include <QUrl>

bool CarrierAgents::isComplete() const
{
    return !agentHost_http.isEmpty() && agentPort_http > 0 && !agentHost_https.isEmpty() && agentPort_https > 0;
}

QString CarrierAgents::proxy(bool https) const
{
    return (https ? agentHost_https : agentHost_http) + ':' + QString::number(https ? agentPort_https : agentPort_http);
}

UnicomServiceAgentManager& UnicomServiceAgentManager::instance()
{
    return zv::shared<UnicomServiceAgentManager>();
}

bool UnicomServiceAgentManager::srvValid() const
{
    return enabled && isComplete() && ZVTelephonyUtils::isUnicomMobile();
}

ZVTelecomFlowServiceAgentManager& ZVTelecomFlowServiceAgentManager::instance()
{
    return zv::shared<ZVTelecomFlowServiceAgentManager>();
}

bool ZVTelecomFlowServiceAgentManager::srvValid() const
{
    return enabled && isComplete() && !phoneNumber.isEmpty() && !spId.isEmpty() && !spKey.isEmpty() &&
           ZVTelephonyUtils::isTelecomMobile();
}

Carrier ApplyCarrierProxy(zv::http::Request& request)
{
    if (!NetStatus::IsCurrentNetworkWWAN() || request.url.isEmpty())
        return Carrier::None;

    const bool https = request.url.startsWith("https:", Qt::CaseInsensitive);
    if (const auto& unicom = UnicomServiceAgentManager::instance(); unicom.srvValid()) {
        request.proxy = unicom.proxy(https);
        return Carrier::Unicom;
    }
    if (const auto& telecom = ZVTelecomFlowServiceAgentManager::instance(); telecom.srvValid()) {
        request.proxy = telecom.proxy(https);
        request.headers.insert(BuildTelecomProxyHeaders(request.url, https));
        return Carrier::Telecom;
    }
    return Carrier::None;
}

zv::http::Headers BuildTelecomProxyHeaders(const QString& address, bool https)
{
    const auto& telecom = ZVTelecomFlowServiceAgentManager::instance();
    const QString timestamp = QString::number(zv::Clock::secondsSinceEpoch());
    const QString token = digest_Md5_Str(telecom.spId + telecom.spKey + (https ? address : QUrl(address).host()) +
                                         timestamp + telecom.phoneNumber);

    if (https) {
        const QString authorization =
            QString("spid=%1&URL=%2&uid=%3&timestamp=%4&User-Agent=iPhone&token=%5")
                .arg(telecom.spId, zv_urlEncode(address), telecom.phoneNumber, timestamp, token);
        return {{"Proxy-Authorization", Base64Encode(authorization.toUtf8())}, {"User-Agent", "iPhone"}};
    }
    return {{"spid", telecom.spId.toUtf8()},
            {"spkey", telecom.spKey.toUtf8()},
            {"x-up-calling-line-id", telecom.phoneNumber.toUtf8()},
            {"timestamp", timestamp.toUtf8()},
            {"token", token.toUtf8()},
            {"User-Agent", "iPhone"}};
}
