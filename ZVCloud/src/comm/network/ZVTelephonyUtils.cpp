#include "comm/network/ZVTelephonyUtils.h"

#include "comm/network/CarrierProxy.h"
#include "comm/network/NetStatus.h"

#include <QSysInfo>

QString ZVTelephonyUtils::getPhoneType()
{
    return QSysInfo::currentCpuArchitecture();
}

QString ZVTelephonyUtils::netState()
{
    if (!NetStatus::IsCurrentNetworkValid())
        return "no_net";
    return NetStatus::IsCurrentNetworkWWAN() ? "3G" : "wifi";
}

bool ZVTelephonyUtils::isFlowFreeServiceAvailable()
{
    return ZVTelecomFlowServiceAgentManager::instance().srvValid() || UnicomServiceAgentManager::instance().srvValid();
}
